#pragma once

// A field with its accessor pair on one line, for the public section of a class:
//
//     PROPERTY(int, score, Score, 15);         getScore, setScore, and the field `score`, which starts at 15
//     REF_PROPERTY(Sprite, frame, Frame);      getFrame, setFrame, and the field `frame`, which keeps its object
//
// The field is protected; the section goes on as public.

#include "Engine/core/Ref.h"

#define PROPERTY(Type, field, Name, ...) \
protected:                               \
    Type field{__VA_ARGS__};             \
                                         \
public:                                  \
    void set##Name(Type new##Name) {     \
        field = std::move(new##Name);    \
    }                                    \
    Type get##Name() const {             \
        return field;                    \
    }                                    \
    static_assert(true)

// The setter is a template so that a header may forward-declare the type.
#define REF_PROPERTY(Type, field, Name)          \
protected:                                       \
    ::engine::RefPtr<Type> field;                \
                                                 \
public:                                          \
    template <typename Object>                   \
    void set##Name(Object&& new##Name) {         \
        field = std::forward<Object>(new##Name); \
    }                                            \
    Type* get##Name() const {                    \
        return field.get();                      \
    }                                            \
    static_assert(true)
