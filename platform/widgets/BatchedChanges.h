#pragma once
// A component that reacts to each property change with work it need only do once for many
// (laying out its children, say). Whoever sets many properties of it at once, as a language
// file does, brackets them with a ChangeBatch so that the work is done once at the end.

namespace ravlinc {

class BatchedChanges {
public:
    virtual void beginChanges() = 0;
    // The last end of nested batches does the work the changes left pending.
    virtual void endChanges() = 0;

protected:
    ~BatchedChanges() = default;
};

class ChangeBatch {
public:
    template <class T>
    explicit ChangeBatch(T *object) : m_target(dynamic_cast<BatchedChanges *>(object))
    {
        if (m_target)
            m_target->beginChanges();
    }
    ~ChangeBatch()
    {
        if (m_target)
            m_target->endChanges();
    }
    ChangeBatch(const ChangeBatch &) = delete;
    ChangeBatch &operator=(const ChangeBatch &) = delete;

private:
    BatchedChanges *m_target;
};

} // namespace ravlinc
