#pragma once

namespace Toolkit::Patterns::Chain {

template <typename T>
class IChainHandler {
public:
    virtual ~IChainHandler() = default;
    virtual void Handle(T obj) = 0;
};

/// One link of a chain of responsibility: it deals with an object itself, or passes it on. Links do not own each other.
template <typename T>
class AbstractHandler : public IChainHandler<T> {
public:
    void Handle(T obj) override {
        _handleObj = obj;
        if (CanHandle(obj))
            Execute(obj);
        else
            Next();
    }

    virtual void Execute(T obj) = 0;
    virtual bool CanHandle(T obj) = 0;

    /// Answers `handler`, so that a chain can be written link after link.
    template <typename Handler>
    Handler& SetNext(Handler& handler) {
        _nextHandler = &handler;
        return handler;
    }

    /// Passes the last object on.
    void Next() {
        if (_nextHandler)
            _nextHandler->Handle(_handleObj);
    }

private:
    IChainHandler<T>* _nextHandler = nullptr;
    T _handleObj{};
};

}  // namespace Toolkit::Patterns::Chain
