#pragma once
// The meetings of the extraction's tests: meeting records, sessions and the teachers' rooms of
// a session kept in maps (every mark written recorded), over the resources of an open base
// when one is given, else over lists the test fills.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/coursedialogs/extractions/models/ExtractionRencontres.h"

namespace brevanor::essai {

class TSourceRencontresEssai : public TSourceRessourcesRencontresBase {
 public:
  explicit TSourceRencontresEssai(TNetBase* base = nullptr) : TSourceRessourcesRencontresBase(base) {}

  std::map<std::uint32_t, TRencontreExtraction> Rencontres_;
  std::map<std::uint32_t, TSessionExtraction> Sessions;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> Salles;  // (session, teacher) -> room
  std::vector<std::pair<std::uint32_t, bool>> Marques;                      // every mark written
  std::array<std::vector<std::uint32_t>, NombreListesRencontre> Offerts{};  // without a base

  // A meeting of the session; its number.
  std::uint32_t Ajouter(std::uint32_t session, TRencontreExtraction r) {
    r.Session = session;
    const auto n = static_cast<std::uint32_t>(Rencontres_.size() + 1);
    Rencontres_[n] = std::move(r);
    return n;
  }
  bool Extraite(std::uint32_t n) const { return Rencontres_.at(n).Extraite; }

  std::vector<std::uint32_t> Rencontres() override {
    std::vector<std::uint32_t> n;
    for (const auto& [k, r] : Rencontres_) n.push_back(k);
    return n;
  }
  bool LireRencontre(std::uint32_t rencontre, TRencontreExtraction& lue) override {
    const auto i = Rencontres_.find(rencontre);
    if (i == Rencontres_.end()) return false;
    lue = i->second;
    return true;
  }
  void EcrireMarqueRencontre(std::uint32_t rencontre, bool marque) override {
    Marques.emplace_back(rencontre, marque);
    Rencontres_.at(rencontre).Extraite = marque;
  }
  std::uint32_t SalleEnSession(std::uint32_t session, std::uint32_t professeur) override {
    const auto i = Salles.find({session, professeur});
    return i == Salles.end() ? 0 : i->second;
  }
  bool LireSession(std::uint32_t session, TSessionExtraction& lue) override {
    const auto i = Sessions.find(session);
    if (i == Sessions.end()) return false;
    lue = i->second;
    return true;
  }
  std::vector<std::uint32_t> ElementsOfferts(std::uint8_t liste) override {
    return Base != nullptr ? TSourceRessourcesRencontresBase::ElementsOfferts(liste) : Offerts.at(liste);
  }
  std::string TexteElement(std::uint8_t liste, std::uint32_t element) override {
    return Base != nullptr ? TSourceRessourcesRencontresBase::TexteElement(liste, element)
                           : "R" + std::to_string(liste) + "-" + std::to_string(element);
  }
};

// A meeting: teacher, student, subject, start and duration, state, the two wish levels (the
// teacher's first), the guardians.
inline TRencontreExtraction RencontreEssai(std::uint32_t professeur, std::uint32_t eleve, std::uint32_t matiere,
                                           std::uint32_t debut, std::uint32_t duree, std::uint8_t etat = 3,
                                           std::uint8_t voeuProfesseur = 1, std::uint8_t voeuResponsable = 1,
                                           std::vector<std::uint32_t> responsables = {}) {
  TRencontreExtraction r;
  r.Professeur = professeur;
  r.Eleve = eleve;
  r.Matiere = matiere;
  r.Debut = debut;
  r.Duree = duree;
  r.Etat = etat;
  r.VoeuProfesseur = voeuProfesseur;
  r.VoeuResponsable = voeuResponsable;
  r.Responsables = std::move(responsables);
  return r;
}

}  // namespace brevanor::essai
