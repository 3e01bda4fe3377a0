// The class council orders that change who sits in a council: a teacher made mandatory (the
// councils whose place he then refuses unplaced, his relation created only when asked), a
// teacher taken out of the current session's councils, a resource taken out of a council.
#include <gtest/gtest.h>

#include <vector>

#include "meetings/councils/BaseConseilsRencontresEssai.h"
#include "meetings/councils/OccupationConseils.h"
#include "meetings/councils/NominationConseils.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdresGenres.h"
#include "platform/Flux.h"

namespace brevanor::test {
namespace {

class OrdresConseilsDeClasseEssai : public BaseConseilsRencontresEssai {
 protected:
  void SetUp() override {
    BaseConseilsRencontresEssai::SetUp();
    if (HasFatalFailure()) return;
    professeur = AjouterRessource(GenreProfesseur);
    salle = AjouterRessource(GenreSalle);
  }
  std::uint32_t professeur = 0, salle = 0;
};

TEST_F(OrdresConseilsDeClasseEssai, AMandatoryTeacherUnplacesTheCouncilsWhosePlaceHeRefuses) {
  const std::uint32_t ailleurs = ConseilPlace(5), refuse = ConseilPlace(5), libre = ConseilPlace(9),
                      absent = ConseilPlace(13);
  Avec(ailleurs, GenreProfesseur, professeur, true);
  Avec(refuse, GenreProfesseur, professeur, false);
  Avec(libre, GenreProfesseur, professeur, false);
  TResultatParCode* r = nullptr;
  std::uint32_t depositionnes = 9;
  ASSERT_EQ(CodesApresAppel(RendreObligatoireProfesseurDansConseils(base, {refuse, libre, absent}, professeur, false,
                                                                    OccObligatoireAilleurs, &r, 0, &depositionnes),
                            r),
            TTroisCodes{});
  EXPECT_EQ(depositionnes, 1u);
  EXPECT_EQ(CoursDuConseil(refuse).Etat, EC_NonPlace);
  EXPECT_EQ(CoursDuConseil(libre).Etat, EC_Pose);
  EXPECT_EQ(RelationsAvec(refuse, GenreProfesseur, professeur).at(0).RessourceObligatoire, 1u);
  EXPECT_EQ(RelationsAvec(libre, GenreProfesseur, professeur).at(0).RessourceObligatoire, 1u);
  // A council he does not attend is left alone unless he is to be added.
  EXPECT_TRUE(RelationsAvec(absent, GenreProfesseur, professeur).empty());
  ASSERT_EQ(CodesApresAppel(RendreObligatoireProfesseurDansConseils(base, {absent}, professeur, true, 0, &r), r),
            TTroisCodes{});
  ASSERT_EQ(RelationsAvec(absent, GenreProfesseur, professeur).size(), 1u);
  EXPECT_EQ(RelationsAvec(absent, GenreProfesseur, professeur)[0].RessourceObligatoire, 1u);
  // A teacher who does not exist: the council's failure holds 11 with his number.
  ASSERT_FALSE(RendreObligatoireProfesseurDansConseils(base, {absent}, professeur + 50, true, 0, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleConseilDeClasse, 4, absent}));
  EXPECT_EQ(SousCodes(r), (std::vector<TTroisCodes>{{ModuleConseilDeClasse, 11, professeur + 50}}));
  Liberer(r);
}

// The array order answers with the councils it had to un-place, as idents on the wire.
TEST_F(OrdresConseilsDeClasseEssai, TheMandatoryTeacherOrderAnswersWithTheUnplacedCouncilsAsIdents) {
  const std::uint32_t ailleurs = ConseilPlace(5), refuse = ConseilPlace(5), libre = ConseilPlace(9);
  Avec(ailleurs, GenreProfesseur, professeur, true);
  Avec(refuse, GenreProfesseur, professeur, false);
  Avec(libre, GenreProfesseur, professeur, false);
  TNetGenre* t = TConseilDeClasse::Table(base);
  ASSERT_NE(t, nullptr);
  const auto ordre = [&](TArrayOfNumero* conseils) {
    TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(
        GenreConseilDeClasse, "TOrdreRendreObligatoireProfesseurNumeroDansTableauConseilsDeClasse", t, 0, conseils));
    EXPECT_NE(dynamic_cast<TOrdreGenreTableau*>(o.get()), nullptr);
    o->SetCardinal(0, professeur);
    o->SetBooleen(1, false);
    o->SetEntier(2, OccObligatoireAilleurs);
    return o;
  };
  auto conseils = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t c : {libre, refuse}) (void)conseils->Ajouter(c);
  TPossede<TOrdreDBReseauModal> o = ordre(conseils.get());
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(TResultatParCode::Succes(o->Executer(), &r), r), TTroisCodes{});
  auto& tableau = dynamic_cast<TOrdreGenreTableau&>(*o);
  EXPECT_EQ(tableau.ListeReponse, (std::vector<std::uint32_t>{refuse}));

  auto ecrivain = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
  tableau.SerialiserModeReponse(ecrivain.get());
  const std::vector<std::uint8_t> octets = static_cast<platform::TFluxMemoire*>(ecrivain->GetFlux())->Octets();
  const std::uint32_t ident = TNetQo::IdentDeNumeroDe(t, refuse);
  ASSERT_NE(ident, 0u);
  ASSERT_GE(octets.size(), 8u);
  const std::vector<std::uint8_t> fin(octets.end() - 8, octets.end());
  EXPECT_EQ(fin, (std::vector<std::uint8_t>{1, 0, 0, 0, std::uint8_t(ident), std::uint8_t(ident >> 8),
                                            std::uint8_t(ident >> 16), std::uint8_t(ident >> 24)}));
  auto autres = CreerPossede<TArrayOfNumero>();
  TPossede<TOrdreDBReseauModal> lu = ordre(autres.get());
  auto lecteur = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
  lu->DeserialiserModeReponse(lecteur.get());
  EXPECT_EQ(dynamic_cast<TOrdreGenreTableau&>(*lu).ListeReponse, (std::vector<std::uint32_t>{refuse}));
  EXPECT_FALSE(lu->GetErreurConversion());
  // Cut short, the answer is the read error.
  const std::vector<std::uint8_t> coupe(octets.begin(), octets.end() - 2);
  auto lecteurCoupe = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(coupe), &contexte, true);
  TPossede<TOrdreDBReseauModal> luCoupe = ordre(autres.get());
  EXPECT_ANY_THROW(luCoupe->DeserialiserModeReponse(lecteurCoupe.get()));
}

TEST_F(OrdresConseilsDeClasseEssai, ATeacherAndAResourceLeaveTheirCouncils) {
  const std::uint32_t a = ConseilPlace(1), b = ConseilPlace(2);
  Avec(a, GenreProfesseur, professeur, true);
  Avec(b, GenreProfesseur, professeur, true);
  Avec(a, GenreSalle, salle, false);
  IndispoParticipant(professeur, 3, 4);
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(EnleverRessourceDuConseil(base, a, GenreSalle, salle + 7, &r), r),
            (TTroisCodes{ModuleConseilDeClasse, 42, salle + 7}));
  ASSERT_EQ(CodesApresAppel(EnleverRessourceDuConseil(base, a, GenreSalle, salle, &r), r), TTroisCodes{});
  EXPECT_TRUE(RelationsAvec(a, GenreSalle, salle).empty());
  EXPECT_EQ(CodesApresAppel(EnleverProfesseurDesConseils(base, professeur + 50, &r), r),
            (TTroisCodes{ModuleConseilDeClasse, 41, professeur + 50}));
  ASSERT_TRUE(TSessionConseil::Table(base)->AllerA(session));
  ASSERT_EQ(CodesApresAppel(EnleverProfesseurDesConseils(base, professeur, &r), r), TTroisCodes{});
  EXPECT_TRUE(RelationsAvec(a, GenreProfesseur, professeur).empty());
  EXPECT_TRUE(RelationsAvec(b, GenreProfesseur, professeur).empty());
  EXPECT_TRUE(RunsParticipant(professeur).empty());
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// A nomination as main teacher of a class: the flags of the class's councils whose place the
// teacher would refuse once he sits in them, and the nomination under the constraints honoured.
TEST_F(OrdresConseilsDeClasseEssai, ANominationFlagsAndUnplacesTheClasssCouncilsItClashesWith) {
  Horloge(vendredi - 1);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t duConseil = ConseilPlace(5), ailleurs = ConseilPlace(5), autre = ConseilPlace(9);
  Avec(duConseil, GenreClasse, classe, true);
  Avec(autre, GenreClasse, classe, true);
  EXPECT_EQ(DrapeauxNominationDansConseils(base, professeur, classe, 0x24), 0u);
  Avec(ailleurs, GenreProfesseur, professeur, true);
  EXPECT_EQ(DrapeauxNominationDansConseils(base, professeur, classe, 0x24), NominationConseilsADepositionner);
  EXPECT_EQ(DrapeauxNominationDansConseils(base, professeur, classe, NominationCoursObligatoire), 0u);
  // Not honoured: he joins the councils, which keep their places.
  std::uint32_t n = 9;
  ASSERT_TRUE(NommerProfesseurDansConseilsDeClasse(base, professeur, classe, NominationCoursObligatoire, n));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(CoursDuConseil(duConseil).Etat, EC_Pose);
  EXPECT_EQ(RelationsAvec(duConseil, GenreProfesseur, professeur).at(0).RessourceObligatoire, 1u);
  EXPECT_EQ(RelationsAvec(autre, GenreProfesseur, professeur).size(), 1u);
  ASSERT_TRUE(NommerProfesseurDansConseilsDeClasse(base, professeur, classe, 0x24, n));
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(CoursDuConseil(duConseil).Etat, EC_NonPlace);
  EXPECT_EQ(CoursDuConseil(autre).Etat, EC_Pose);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// A council whose course cannot be deleted (it is the father of another course) is kept with its
// unavailabilities; the refusal names the course.
TEST_F(OrdresConseilsDeClasseEssai, ACouncilWhoseCourseCannotGoIsKept) {
  const std::uint32_t conseil = ConseilPlace(3);
  IndispoConseil(conseil, 6, 7);
  const std::uint32_t cours = TConseilDeClasse::CoursDe(base, conseil);
  TypeRelationCours pereFils;
  pereFils.NumeroCoursPere = cours;
  pereFils.NumeroCoursFils = CreerCours(Modele());
  ASSERT_NE(Ajouter(GenreRelationCours, &pereFils), 0u);
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(SupprimerConseilDeClasse(base, conseil, false, &r), r), RefusConseil(9, cours));
  EXPECT_TRUE(TConseilDeClasse::Existe(base, conseil));
  EXPECT_TRUE(TCours::Existe(base, cours));
  EXPECT_EQ(RunsConseil(conseil), (std::vector<TPlagePlaces>{{6, 7}}));
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// A new council's unavailabilities: the free half-days of the session's open days (the weekend
// counts no session day), the morning up to the afternoon's start, the afternoon from it. The
// grid has ten morning steps and two steps to a sequence; the session four places a day.
TEST_F(OrdresConseilsDeClasseEssai, ANewCouncilIsUnavailableOnFreeHalfDays) {
  base->Infos().DemiJoursLibres[0][2] = 1;  // Wednesday morning
  base->Infos().DemiJoursLibres[1][1] = 1;  // Tuesday afternoon
  TypeSessionConseil s = Session();
  // The session's day in the morning (steps 2 to 5): Wednesday whole, nothing on Tuesday.
  EXPECT_EQ(IndisponibilitesNouveauConseil(base, s), (std::vector<TPlagePlaces>{{12, 15}}));
  // Across noon (steps 8 to 11): Tuesday from noon, Wednesday up to noon.
  s.PlaceRelativeAZoZ = 8;
  EXPECT_EQ(IndisponibilitesNouveauConseil(base, s), (std::vector<TPlagePlaces>{{10, 11}, {12, 13}}));
  base->Infos().DemiJoursLibres[0][2] = 0;
  base->Infos().DemiJoursLibres[1][1] = 0;
  EXPECT_TRUE(IndisponibilitesNouveauConseil(base, s).empty());
}

}  // namespace
}  // namespace brevanor::test
