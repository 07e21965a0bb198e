// Calls of static Java methods by class path, method name and signature, with
// string results. Here the "Java side" is a registry of C++ functions; looking
// up a missing class or method fails cleanly. Every call is traced
// (class, method, sig, args, found, result).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace eng {

class JavaBridge {
public:
    using Method = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;
    struct Result {
        bool found = false;
        std::optional<std::string> value;  // nullopt for void methods and failed lookups
    };

    void registerMethod(const std::string& classPath, const std::string& method,
                        const std::string& signature, Method fn);
    void unregisterClass(const std::string& classPath);
    bool hasMethod(const std::string& classPath, const std::string& method,
                   const std::string& signature) const;
    // Args are passed as strings (ints and floats formatted by the caller).
    Result callStatic(const std::string& classPath, const std::string& method,
                      const std::string& signature, const std::vector<std::string>& args = {});
    void clear();

private:
    std::map<std::tuple<std::string, std::string, std::string>, Method> methods_;
};

}  // namespace eng
