#pragma once
// What the strict fakes of the OAuth providers share: one lock over their
// records, a count of the requests they saw, and handlers whose failed checks
// become refusals with the reason recorded.
#include "FakeRequestParsing.h"

#include <httplib.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace cloudtest {

class StrictFake {
public:
    std::vector<std::string> Refusals() const
    {
        std::lock_guard lock(mutex_);
        return refusals_;
    }
    int RequestCount() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

protected:
    mutable std::mutex mutex_;

    // A handler running `check` under the lock; a std::exception it throws answers
    // `status` with the reason as the body, and is recorded.
    template <typename Check>
    httplib::Server::Handler Checked(int status, Check check)
    {
        return [this, status, check](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            ++requests_;
            try {
                check(request, response);
            } catch (const std::exception& error) {
                refusals_.push_back(request.path + ": " + error.what());
                response.status = status;
                response.set_content(error.what(), "text/plain");
            }
        };
    }
    // The same for a multipart/form-data request, its parts read in order. (The
    // server library parses such bodies itself and hands out no raw body.)
    template <typename Check>
    httplib::Server::HandlerWithContentReader CheckedFormData(int status, Check check)
    {
        return [this, status, check](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
            std::vector<MultipartPart> parts;
            if (request.is_multipart_form_data())
                reader(
                    [&parts](const httplib::MultipartFormData& header) {
                        parts.push_back({{{"content-type", header.content_type}}, header.name, header.filename, {}});
                        return true;
                    },
                    [&parts](const char* data, std::size_t size) {
                        parts.back().content.append(data, size);
                        return true;
                    });
            Checked(status, [&](const httplib::Request& r, httplib::Response& out) {
                if (!r.is_multipart_form_data())
                    throw std::runtime_error("not multipart/form-data");
                check(r, out, parts);
            })(request, response);
        };
    }
    std::string NewToken(const std::string& kind) { return kind + "-" + std::to_string(++serial_); }

private:
    std::vector<std::string> refusals_;
    int requests_ = 0;
    int serial_ = 0;
};

}  // namespace cloudtest
