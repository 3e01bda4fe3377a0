#pragma once
// The council base of the model's tests with the kinds of unavailabilities and convocations and
// the councils' orders of this library: a session of five open days (a Friday to the next
// Thursday) of four places a day, helpers that place councils and read them back.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "meetings/councils/CascadesSessionConseil.h"
#include "model/councils/BaseConseilsEssai.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "core/services/Qo.h"

namespace brevanor::test {

class BaseConseilsRencontresEssai : public BaseConseilsEssai {
 protected:
  void SetUp() override {
    InitialiserConvocationsConseil();
    InitialiserIndisponibilitesConseil();
    InitialiserIndisponibilitesParticipantConseil();
    InitialiserOrdresConseilsRencontres();
    BaseConseilsEssai::SetUp();
    ASSERT_NE(TIndisponibiliteConseil::Table(base), nullptr);
    ASSERT_NE(TIndisponibiliteParticipantConseil::Table(base), nullptr);
    // A school year that holds the session.
    base->Infos().FinAnnee() = grille.DebutAnnee + 300;
    grille = GrilleDeBase(base);
  }
  // A council of the session whose course is placed at that place for that duration (state 3,
  // or the state given).
  std::uint32_t ConseilPlace(std::uint32_t place, std::uint32_t duree = 1, std::uint8_t etat = EC_Pose) {
    const std::uint32_t cours = CoursConseil(place);
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(base, cours, c));
    c.Duree = duree;
    c.Etat = etat;
    EXPECT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), cours, &c));
    return Conseil(cours);
  }
  TypeCours CoursDuConseil(std::uint32_t conseil) {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(base, TConseilDeClasse::CoursDe(base, conseil), c));
    return c;
  }
  std::vector<TPlagePlaces> RunsConseil(std::uint32_t conseil) {
    return TIndisponibiliteConseil::PlagesDeConseil(base, conseil);
  }
  std::vector<TPlagePlaces> RunsParticipant(std::uint32_t professeur, std::uint32_t s = 0) {
    return TIndisponibiliteParticipantConseil::PlagesDeParticipantDansSession(base, 0, professeur,
                                                                              s != 0 ? s : session);
  }
  void IndispoConseil(std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin) {
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(CreerIndisponibiliteConseil(base, conseil, debut, fin, &r), r), TTroisCodes{});
  }
  void IndispoParticipant(std::uint32_t professeur, std::uint32_t debut, std::uint32_t fin, std::uint32_t s = 0) {
    TypeIndisponibiliteParticipantConseil m;
    m.SessionConseil = s != 0 ? s : session;
    m.PlaceDebut = debut;
    m.PlaceFin = fin;
    m.GenreParticipant = 0;
    m.ParticipantConseil = professeur;
    TResultatParCode* r = nullptr;
    ASSERT_EQ(CodesApresAppel(CreerIndisponibiliteParticipantConseilSurModele(base, m, &r), r), TTroisCodes{});
  }
  // The council's course gets the resource, mandatory or not.
  void Avec(std::uint32_t conseil, std::uint8_t genre, std::uint32_t ressource, bool obligatoire) {
    const std::uint32_t relation = AjouterRelation(TConseilDeClasse::CoursDe(base, conseil), genre, ressource);
    TypeRelationCoursRessource r = Relation(relation);
    r.RessourceObligatoire = obligatoire ? 1 : 0;
    ASSERT_TRUE(TypeQo::Modifier(TRelationCoursRessource::Table(base)->Curseur(), relation, &r));
  }
  // The relations of the council's course with the resource.
  std::vector<TypeRelationCoursRessource> RelationsAvec(std::uint32_t conseil, std::uint8_t genre,
                                                        std::uint32_t ressource) {
    std::vector<TypeRelationCoursRessource> r;
    for (const std::uint32_t n : TRelationCoursRessource::RelationsDuCoursPourRessource(
             base, TConseilDeClasse::CoursDe(base, conseil), genre, ressource))
      r.push_back(Relation(n));
    return r;
  }
  TypeSessionConseil Session(std::uint32_t s = 0) {
    TypeSessionConseil lue;
    EXPECT_TRUE(TSessionConseil::LireArticle(base, s != 0 ? s : session, lue));
    return lue;
  }
};

}  // namespace brevanor::test
