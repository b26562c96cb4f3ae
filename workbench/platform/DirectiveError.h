// What is wrong with a session directive's arguments: the token at fault and why.
#pragma once
#include <string>

namespace wb::platform {

struct DirectiveError {
    std::string token;  // as written in the directive; empty when something is missing
    std::string reason;

    std::string message() const { return token.empty() ? reason : "\"" + token + "\": " + reason; }
};

}  // namespace wb::platform
