// Run-time classes of the host: every host object knows its class descriptor, and descriptors
// know their parent, so "is a kind of" can be asked without C++ RTTI across the module boundary.
#pragma once

class AcRxClass;

class AcRxObject {
public:
    virtual ~AcRxObject() = default;
    static AcRxClass* desc();
    virtual AcRxClass* isA() const;
    bool isKindOf(const AcRxClass* cls) const;
};

class AcRxClass : public AcRxObject {
public:
    AcRxClass(const char* name, AcRxClass* parent, const char* dxfName = "");
    AcRxClass(const AcRxClass&) = delete;
    AcRxClass& operator=(const AcRxClass&) = delete;

    static AcRxClass* desc();
    AcRxClass* isA() const override;

    const char* name() const { return m_name; }
    const char* dxfName() const { return m_dxfName; }
    AcRxClass* myParent() const { return m_parent; }
    bool isDerivedFrom(const AcRxClass* other) const;

private:
    const char* m_name;
    AcRxClass* m_parent;
    const char* m_dxfName;
};

// A dictionary of host objects by name (the system registry and the class dictionary).
class AcRxDictionary : public AcRxObject {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;
    virtual AcRxObject* at(const char* key) const = 0;
};

AcRxDictionary* acrxSysRegistry();

// Declares the class descriptor members of a host class.
#define ZENDRY_RX_DECLARE_MEMBERS(CLASS)       \
    static AcRxClass* desc();                  \
    AcRxClass* isA() const override;           \
    static CLASS* cast(const AcRxObject* obj)  \
    {                                          \
        return obj && obj->isKindOf(desc())    \
            ? const_cast<CLASS*>(static_cast<const CLASS*>(obj)) : nullptr; \
    }
