#pragma once
// A product base with courses: a subject, a discipline, a weighting, an alternation and a
// modality to refer to, the course services of the base installed, and helpers that make
// courses through the timetable access.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/GenresEssai.h"
#include "model/administration/Modalites.h"
#include "model/courses/Cours.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/Disciplines.h"
#include "model/timetable/RelationCours.h"
#include "netbase/FichierBase.h"
#include "platform/Flux.h"

namespace brevanor::test {

extern const TGenreTable& GenreDisciplineEssai;  // "DISCIPLINE", the system's own kind
extern const TGenreTable& GenreModaliteEssai;   // "MODALITE", the system's own kind

// The discipline record AjouterNombre(GenreDisciplineEssai, valeur) first makes ("d0"), for
// tables of other bases (the same record in two bases is found again by its name).
TypeDiscipline DisciplineEssai(std::uint32_t valeur = 1);
// A modality record of that code, for tables of other bases.
TypeModalite ModaliteEssai(std::string_view code = "e0");

class BaseCoursEssai : public BaseGenresEssai {
 protected:
  void SetUp() override;
  TNetGenre* TableCours() const { return TCours::Table(base); }
  TAccesEmploiDuTemps* Acces();
  // A course model naming the base's reference records: normal teaching, placed at the
  // place given for the duration given on weeks 1 to 52.
  TypeCours Modele(std::uint32_t place = 3, std::uint32_t duree = 2) const;
  // Creates the course through the timetable access; its number (0 on failure).
  std::uint32_t CreerCours(const TypeCours& modele);
  // A child course of the father.
  std::uint32_t CreerFils(std::uint32_t pere, std::uint32_t place = 0);
  TypeCours Lire(std::uint32_t cours) const;

  std::uint32_t matiere = 0, discipline = 0, ponderation = 0, alternance = 0, modalite = 0;
};

// The base saved into memory: every file's bytes by its path (the files on disk untouched).
inline std::map<std::string, std::vector<std::uint8_t>> OctetsFichiersBase(TNetBase* base) {
  struct TFichiersEnMemoire : ISourceFichiers {
    platform::TFlux* FluxDe(TNetFichier* fichier) override {
      Flux.emplace_back(fichier->GetChemin(), std::make_unique<platform::TFluxMemoire>());
      return Flux.back().second.get();
    }
    std::vector<std::pair<std::string, std::unique_ptr<platform::TFluxMemoire>>> Flux;
  } fichiers;
  TResultat* r = base->EcrireFichiers(&fichiers);
  EXPECT_EQ(r, nullptr) << (r != nullptr ? r->Message() : "");
  Liberer(r);
  std::map<std::string, std::vector<std::uint8_t>> octets;
  for (const auto& [chemin, flux] : fichiers.Flux) octets[chemin] = flux->Octets();
  return octets;
}

}  // namespace brevanor::test
