#pragma once
// Helpers of the exchange tests: memory streams from and to text, the bytes of a saved base.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Resultat.h"
#include "exchange/columns/ImportExport.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "platform/Flux.h"

namespace brevanor::essai {

inline platform::TFluxMemoire FluxDe(std::string_view octets) {
  return platform::TFluxMemoire(std::vector<std::uint8_t>(octets.begin(), octets.end()));
}

inline std::string OctetsDe(const platform::TFluxMemoire& flux) {
  return std::string(flux.Octets().begin(), flux.Octets().end());
}

// The base saved, then its file's bytes.
inline std::string OctetsEnregistres(TNetBase* base, const std::filesystem::path& fichier) {
  TResultat* r = base->Enregistrer();
  EXPECT_EQ(r, nullptr) << (r != nullptr ? r->Message() : "");
  Liberer(r);
  std::ifstream f(fichier, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The messages the data layers show to the user kept in the list, each answered OK; nil
// messages: the hook taken off.
inline void RetenirMessages(TContexteApplication& contexte, std::vector<std::string>* messages) {
  if (messages == nullptr) {
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    return;
  }
  DialoguesDonnees(contexte).AfficherMessage = [messages](const std::string& texte, std::uint8_t, std::uint8_t,
                                                          const std::string&) {
    messages->push_back(texte);
    return 1;
  };
}

// The gauge of a run: its maximum and last value kept.
struct TJaugeEssai final : IProgressionEchange {
  void DefinirMaximum(std::int64_t m) override { Maximum = m; }
  void DefinirValeur(std::int64_t v) override { Valeur = v; }
  void Avancer(std::int64_t p) override { Valeur += p; }
  std::int64_t Maximum = -1, Valeur = -1;
};

}  // namespace brevanor::essai
