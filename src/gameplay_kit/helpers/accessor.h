#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

#include "core/utils/mono_singleton.h"
#include "core/vornel.h"
#include "engine/assets/reflection.h"
#include "engine/base/saturate.h"
#include "gameplay_kit/helpers/list_extensions.h"
#include "platform/preferences.h"
#include "platform/service.h"

namespace VNGameplay {

/// Base of a singleton C that serves the elements of a list by a saved index.
template <class C, class T>
class Accessor : public VNCore::Utils::MonoSingleton<C> {
public:
    static constexpr int WHOLE_LIST = -1;

    static void Describe(engine::TypeBuilder<Accessor>& type) {
        type.template Base<engine::Component>()
            .Field("clamp", &Accessor::m_clamp)
            .Field("loop", &Accessor::m_loop)
            .Field("loopLastX", &Accessor::m_loopLastX);
    }

    /// Throws std::out_of_range for an empty list, and for an index that neither looping nor clamping brings into it.
    const T& Get(int index) const {
        if (m_list->empty()) throw std::out_of_range("the accessor's list is empty");
        const int count = static_cast<int>(m_list->size());
        if (m_loop && index >= count) {
            const int looped = m_loopLastX == WHOLE_LIST ? count : std::clamp(m_loopLastX, 1, count);
            index = count - looped + (index - count) % looped;
        }
        if (m_loop) index = std::max(index, 0);
        if (m_clamp) index = std::min(index, count - 1);
        return m_list->at(static_cast<std::size_t>(index));
    }
    const T& GetCurrent() const { return Get(GetIndex()); }
    std::optional<T> GetRandom() const { return ListExtensions::GetRandom(*m_list); }

    int GetIndex(int defaultValue = 0) const {
        if (m_useBuckets) return Vornel::GetInt(m_saveKey, defaultValue, m_saveSubKey);
        return platform::Service<platform::Preferences>().GetInt(m_saveKey + m_saveSubKey, defaultValue);
    }
    void SetIndex(int value) {
        if (m_useBuckets) {
            Vornel::SetInt(m_saveKey, value, m_saveSubKey);
        } else {
            platform::Service<platform::Preferences>().SetInt(m_saveKey + m_saveSubKey, value);
        }
    }
    void IncrementIndex(int increment = 0) { SetIndex(engine::SaturatingAdd(GetIndex(), increment)); }

protected:
    void Init() override {
        m_saveKey = SetIndexSaveKey();
        m_saveSubKey = SetIndexSaveSubKey();
        m_useBuckets = UseBuckets();
    }

    // Where the index is kept: in the save buckets, or straight in the preferences.
    virtual std::string SetIndexSaveKey() const { return ""; }
    virtual std::string SetIndexSaveSubKey() const { return ""; }
    virtual bool UseBuckets() const { return false; }

    std::vector<T>& GetList() const { return *m_list; }
    /// The first form shares the caller's list; the second copies.
    void SetList(std::shared_ptr<std::vector<T>> list) { m_list = std::move(list); }
    void SetList(std::span<const T> list) { m_list = std::make_shared<std::vector<T>>(list.begin(), list.end()); }

    void Add(const T& element) { m_list->push_back(element); }
    void Add(std::vector<T> elements) { m_list->insert(m_list->end(), elements.begin(), elements.end()); }
    /// The first equal entry only.
    void Remove(const T& element) {
        if (const auto found = std::ranges::find(*m_list, element); found != m_list->end()) m_list->erase(found);
    }
    void Remove(std::vector<T> elements) {
        for (const T& element : elements) Remove(element);
    }

private:
    bool m_clamp = false;
    bool m_loop = true;
    /// Past the end, the list loops over this many of its last elements.
    int m_loopLastX = WHOLE_LIST;

    std::shared_ptr<std::vector<T>> m_list = std::make_shared<std::vector<T>>();
    std::string m_saveKey;
    std::string m_saveSubKey;
    bool m_useBuckets = false;
};

}  // namespace VNGameplay
