#pragma once
// A product base for the forecast kinds: the default disciplines, subjects and teachers,
// classes and MEF written straight into their tables, services created through their order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/GenresEssai.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/courses/Classes.h"
#include "model/courses/Mef.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/Statuts.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

class BasePrevisionEssai : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    for (const auto& [genre, classe] : std::vector<std::pair<const TGenreTable*, const char*>>{
             {&GenreStatut, "TOrdreCreerStatutsParDefaut"},
             {&GenreDiscipline, "TOrdreCreerDisciplinesParDefaut"},
             {&GenreMatiere, "TOrdreCreerMatieresParDefaut"},
             {&GenreTableProfesseur, "TOrdreCreerProfesseursParDefaut"}}) {
      TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(*genre, classe, Table(*genre), 0));
      ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{})) << classe;
    }
  }
  std::uint32_t Classe(const std::string& nom) {
    TypeClasse c;
    EcrireTexteCourt(&c.Nom, 16, nom);
    return Ajouter(GenreTableClasse, &c);
  }
  std::uint32_t Mef(const std::string& code) {
    TypeMEF m;
    EcrireTexteCourt(&m.Code, 6, code);
    EcrireTexteCourt(&m.Matricule, 11, code);
    return Ajouter(GenreMEF, &m);
  }
  std::uint32_t Professeur(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerProfesseur(base, nom, "", false, &r)) << Codes(r);
    Liberer(r);
    return TAccesProfesseurs::NumeroCourant(base);
  }
  // The default record of a service of that class and subject, with the durations given.
  TypeServicePrevisionnel ModeleService(std::uint32_t classe, std::uint32_t matiere, double classeEntiere = 0,
                                        double dedoublee = 0, double reduite = 0) {
    TypeServicePrevisionnel s;
    ArticleParDefautServicePrevisionnel(base, s);
    s.Classe = classe;
    s.Matiere = matiere;
    s.DureeClasse = classeEntiere;
    s.DureeDedoublee = dedoublee;
    s.DureeReduite = reduite;
    return s;
  }
  // The creation from that model in the mode; its codes (the new service current).
  TTroisCodes CreerService(const TypeServicePrevisionnel& modele, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(CreerSurModeleGenre(GenreServicePrevisionnel, base,
                                               "TOrdreCreerServicePrevisionnelSurModele", &modele, &r, mode),
                           r);
  }
  std::uint32_t Service(const TypeServicePrevisionnel& modele) {
    EXPECT_EQ(CreerService(modele), TTroisCodes{});
    return NumeroCourantTable(Table(GenreServicePrevisionnel));
  }
  TypeServicePrevisionnel Lu(std::uint32_t service) {
    TypeServicePrevisionnel s;
    EXPECT_TRUE(LireServicePrevisionnel(base, service, s)) << service;
    return s;
  }
  std::vector<std::uint8_t> Instantane() { return InstantaneGenres(base); }
};

}  // namespace brevanor::test
