#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Global.h"

namespace SharedLogic {

/// A platform's sign-in service, through which the server mode ties a save to an account.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;

    virtual void Authenticate(std::function<void(bool)> successCallback) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() = 0;
    virtual std::string GetId() = 0;
    virtual std::string GetUserName() = 0;
    virtual std::string GetAvatarUrl() = 0;
};

/// The service of a platform that has none: nobody is signed in, and signing in fails.
class NoSocialNetwork : public ISocialNetwork {
public:
    void Authenticate(std::function<void(bool)> successCallback) override { successCallback(false); }
    void SignOut() override {}
    bool IsAuthenticated() override { return false; }
    std::string GetId() override { return {}; }
    std::string GetUserName() override { return {}; }
    std::string GetAvatarUrl() override { return {}; }
};

struct SocialManager {
    /// Never null. A port puts its platform's service here.
    static inline Toolkit::Global<std::shared_ptr<ISocialNetwork>> ISocial{
        []() -> std::shared_ptr<ISocialNetwork> { return std::make_shared<NoSocialNetwork>(); }};
};

}  // namespace SharedLogic
