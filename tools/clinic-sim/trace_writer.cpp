#include "tools/clinic-sim/trace_writer.h"

#include <cmath>

#include "tools/clinic-sim/script.h"

namespace sim {

eng::Json roundedNumbers(const eng::Json& value) {
    if (value.is_number_float()) {
        double v = value.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > 1e12) return value;
        double r = std::round(v * 10000.0) / 10000.0;
        return r == 0 ? 0.0 : r;
    }
    if (value.is_object()) {
        eng::Json out = eng::Json::object();
        for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = roundedNumbers(it.value());
        return out;
    }
    if (value.is_array()) {
        eng::Json out = eng::Json::array();
        for (const auto& item : value) out.push_back(roundedNumbers(item));
        return out;
    }
    return value;
}

std::string traceLine(const eng::Json& event) {
    return event.dump(-1, ' ', false, eng::Json::error_handler_t::replace);
}

TraceWriter::~TraceWriter() { close(); }

bool TraceWriter::open(const std::string& path, std::string& error) {
    close();
    if (path.empty()) return true;
    if (path == "-") {
        out_ = stdout;
        return true;
    }
    out_ = std::fopen(path.c_str(), "wb");
    if (!out_) {
        error = "clinic-sim: cannot write the trace file '" + printable(path, 200) + "'";
        return false;
    }
    ownsFile_ = true;
    return true;
}

void TraceWriter::write(const eng::Json& event) {
    eng::Json stable = roundedNumbers(event);
    auto kind = stable.find("ev");
    if (kind != stable.end() && *kind == "error") {
        auto text = stable.find("text");
        lastError_ = text != stable.end() && text->is_string() ? text->get<std::string>() : "";
        if (errors_++ == 0) firstError_ = lastError_;
    }
    if (out_) {
        std::string line = traceLine(stable);
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), out_);
    }
    if (keep_) events_.push_back(std::move(stable));
}

void TraceWriter::close() {
    if (!out_) return;
    if (ownsFile_) std::fclose(out_);
    else std::fflush(out_);
    out_ = nullptr;
    ownsFile_ = false;
}

}  // namespace sim
