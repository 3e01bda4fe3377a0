#pragma once
// The forecast windows' product base with forecast services: mothers with their durations and
// course, daughters through the group order (the mother's course going), links of services to
// subject-MEF relations, and alignments.
#include "forecast/windows/models/EssaiPrevision.h"
#include "model/forecast/AlignementsServices.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/RelationsServiceMatiereMEF.h"
#include "model/forecast/RelationsServicesPrevisionnels.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"

namespace brevanor::test {

class EssaiPreparation : public EssaiPrevision {
 protected:
  // A mother service of the class with its durations (days) and, with hours, its course.
  std::uint32_t Service(std::uint32_t classe, std::uint32_t matiere, double classeEntiere, double dedoublee = 0,
                        double reduite = 0, std::uint32_t modalite = 0) {
    TypeServicePrevisionnel s;
    ArticleParDefautServicePrevisionnel(Base, s);
    s.Classe = classe;
    s.Matiere = matiere;
    s.DureeClasse = classeEntiere;
    s.DureeDedoublee = dedoublee;
    s.DureeReduite = reduite;
    s.Modalite = modalite;
    s.Effectif = 24;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSurModeleGenre(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0))
        << Texte(r);
    const std::uint32_t n = NumeroCourantGenre(GenreServicePrevisionnel, Base);
    Cours(n, 0);
    return n;
  }
  void Cours(std::uint32_t service, std::uint32_t alignement) {
    TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreCoursPrevisionnel, Base, "TOrdreCreerCoursPrevisionnelPourService", 0);
    o->SetCardinal(0, service);
    o->SetCardinal(1, alignement);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ExecuterCreationGenre(o, &r)) << Texte(r);
  }
  // A daughter of kind genre (0 whole class, 1 split, 2 reduced) with its course; the mother's
  // course goes.
  std::uint32_t Fille(std::uint32_t mere, double duree, std::int32_t genre) {
    TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevFilsEnGroupe", 0);
    o->SetCardinal(0, mere);
    o->SetDuree(1, TypeDureeStockee::VersStockee(TDuree(duree)));
    o->SetCardinal(2, 12);
    o->SetCardinal(3, 0);
    o->SetEntier(4, genre);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ExecuterCreationGenre(o, &r)) << Texte(r);
    const std::uint32_t fille = NumeroCourantGenre(GenreServicePrevisionnel, Base);
    if (const std::uint32_t c = ChercherCoursPrevisionnel(Base, mere, 0); c != 0)
      EXPECT_TRUE(ExecuterSurTableauGenre(GenreCoursPrevisionnel, Base, "TOrdreSupprimerTableauDeCoursPrevisionnels", {c},
                                          &r, 0))
          << Texte(r);
    Cours(fille, 0);
    return fille;
  }
  void LierARelation(std::uint32_t service, std::uint32_t relation) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerLien(GenreRelationServiceMatiereMEF, Base, service, relation, 0, &r, 0)) << Texte(r);
  }
  // The service put into an alignment of its own.
  void Aligner(std::uint32_t service) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TraiterAlignementServicePrevisionnel(Base, service, {}, &r)) << Texte(r);
  }
  // The service joins the subject alignment of another.
  void AlignerAvec(std::uint32_t service, std::uint32_t autre) {
    TResultatParCode* r = nullptr;
    const std::uint32_t am = Lu(autre).AlignementMatierePrevisionnel;
    ASSERT_TRUE(ExecuterSurArticleGenre(GenreServicePrevisionnel, Base,
                                        "TOrdreModifierAlignementMatierePrevisionnelServicePrevisionnel", service, &r, 0,
                                        [am](TOrdreDBReseauModal* o) { o->SetCardinal(0, am); }))
        << Texte(r);
    if (const std::uint32_t c = ChercherCoursPrevisionnel(Base, service, 0); c != 0)
      ASSERT_TRUE(ExecuterSurTableauGenre(GenreCoursPrevisionnel, Base, "TOrdreSupprimerTableauDeCoursPrevisionnels", {c},
                                          &r, 0))
          << Texte(r);
  }
  TypeServicePrevisionnel Lu(std::uint32_t service) {
    TypeServicePrevisionnel s;
    EXPECT_TRUE(LireServicePrevisionnel(Base, service, s)) << service;
    return s;
  }
};

}  // namespace brevanor::test
