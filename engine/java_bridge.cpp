/*
 * Keeps callables in one map under the exact triple of class path, method and signature, so
 * overloads are separate entries. A call looks up the triple, runs what it finds and then traces
 * the outcome, found or not.
 */
#include "engine/java_bridge.h"

#include <utility>

#include "engine/trace.h"

namespace eng {

void JavaBridge::registerMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature, Method fn) {
    // Registering the same triple again replaces the earlier function.
    methods_[{classPath, method, signature}] = std::move(fn);
}

void JavaBridge::unregisterClass(const std::string& classPath) {
    for (auto it = methods_.begin(); it != methods_.end();) {
        if (std::get<0>(it->first) == classPath) it = methods_.erase(it);
        else ++it;
    }
}

bool JavaBridge::hasMethod(const std::string& classPath, const std::string& method,
                           const std::string& signature) const {
    // Tests only for the entry: one holding an empty function counts here, yet callStatic reports
    // it as not found.
    return methods_.count({classPath, method, signature}) != 0;
}

JavaBridge::Result JavaBridge::callStatic(const std::string& classPath, const std::string& method,
                                          const std::string& signature,
                                          const std::vector<std::string>& args) {
    Result result;
    auto it = methods_.find({classPath, method, signature});
    if (it != methods_.end() && it->second) {
        result.found = true;
        // A copy: the method may re-register or remove itself while it runs.
        Method fn = it->second;
        result.value = fn(args);
    }
    if (!tracing()) return result;
    // Written after the method returns, so calls it makes through the bridge are traced before its
    // own.
    traceFields("java", {TraceField::ofText("class", classPath), TraceField::ofText("method", method),
                         TraceField::ofText("sig", signature), TraceField::ofTexts("args", args),
                         TraceField::ofFlag("found", result.found),
                         result.value ? TraceField::ofText("result", *result.value) : TraceField::ofNull("result")});
    return result;
}

void JavaBridge::clear() { methods_.clear(); }

}  // namespace eng
