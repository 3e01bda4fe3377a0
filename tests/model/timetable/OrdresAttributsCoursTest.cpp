// The orders that change one attribute of courses: lock and failure states, subject, divisibility,
// anchoring and enumerated fields, each run through the facade; a father and its children
// written as one group; the first write error of the enumerated fields kept; the wire forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/services/Qo.h"
#include "model/FauxMoteur.h"
#include "model/OutilsRelations.h"
#include "model/orders/FormatterOrdres.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OperationsCoursAttributs.h"
#include "model/timetable/OrdreCalendrierCours.h"
#include "model/timetable/OrdresAttributsCours.h"
#include "model/timetable/ServicesMoteur.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Fixture for the attribute orders: SetUp attaches the fake engine and takes the facade of
// timetable 0, and the helpers build courses straight in the tables, so a test can start from
// states the orders themselves would refuse to produce.
class AttributsEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    // The parent's SetUp must run first, since base and contexte, used just below, are inherited
    // and the engine needs base to reach the records.
    BaseRelationsEssai::SetUp();
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    edt = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(edt, nullptr);
  }
  void TearDown() override {
    // The engine is a member of the fixture, so it is detached before the base goes down;
    // otherwise the context would keep a pointer to a destroyed object.
    InstallerServicesMoteur(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  // Changes a record straight in the table (no check).
  void Changer(std::uint32_t cours, const std::function<void(TypeCours&)>& changer) {
    // The whole record is read, altered and written back, so fields the callback leaves alone keep
    // their values. A failed ASSERT here leaves this helper only; the calling test goes on.
    TypeCours c = Lire(cours);
    changer(c);
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
  }
  // Builds a course that stands nowhere: the place is the base's unplaced value and the placed
  // weeks are empty, so the record agrees with a state such as EC_NonPlace or EC_EnEchec.
  std::uint32_t CreerEtat(std::uint8_t etat, std::uint8_t raison = 0) {
    TypeCours m = Modele(TCours::NonPlace(base), 2);
    m.Etat = etat;
    m.RaisonEchec = raison;
    m.DomaineCours = {};
    return CreerCours(m);
  }
  // A placed father with two children (fils1, fils2).
  std::uint32_t CreerPere(std::uint8_t etat = EC_Pose) {
    TypeCours m = Modele(3, 6);
    m.Parente = PC_CoursPere;
    // A father that is not placed must have neither place nor weeks, or its record would
    // contradict the state written below.
    if (etat == EC_NonPlace || etat == EC_EnEchec) {
      m.Place = TCours::NonPlace(base);
      m.DomaineCours = {};
    }
    m.Etat = etat;
    const std::uint32_t pere = CreerCours(m);
    // Each call overwrites fils1 and fils2, so after a second CreerPere they name the children of
    // the newest father, no longer those of the first.
    fils1 = CreerFils(pere, 0);
    fils2 = CreerFils(pere, 3);
    return pere;
  }
  // A reference that names nothing: its next write-back fails.
  void Corrompre(std::uint32_t cours) {
    Changer(cours, [](TypeCours& c) { c.Discipline = 9999; });
  }
  // Gives a braced list a real type, because a template such as CreerPossede cannot deduce one
  // from bare braces.
  std::vector<std::uint32_t> Liste(std::initializer_list<std::uint32_t> l) { return l; }

  TFauxMoteur moteur;
  TEmploiDuTemps* edt = nullptr;
  std::uint32_t fils1 = 0, fils2 = 0;
};

// The single-course calls answer with a set of bits, bit n standing for refusal n: a missing
// course is 1u << 1 where the list calls report {1, 1}. Bit 30 is what comes back when the order
// itself fails, as for an unknown mode or reason.
constexpr TypeEnsembleRaisonsRefus attributsEchecOrdre = 1u << 30;

TEST_F(AttributsEssai, LockingTakesPlacedCoursesOnlyAndAFatherLocksItsChildren) {
  const std::uint32_t nonPlace = CreerEtat(EC_NonPlace);
  const std::uint32_t echec = CreerEtat(EC_EnEchec, 3);
  const std::uint32_t simple = CreerCours(Modele(3, 2));
  const std::uint32_t pere = CreerPere();
  // Each pair is a refusal number and how many courses got it: the two unplaced courses give {7,
  // 2}, the missing 999 gives {1, 1}. Refused courses do not stop the others, so simple and pere
  // are still locked, and the children follow although they are not listed.
  EXPECT_EQ(VerrouCours(*edt, Liste({nonPlace, echec, simple, pere, 999}), 1),
            (TypeRefusMultiple{{7, 2}, {1, 1}}));
  EXPECT_EQ(Lire(nonPlace).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(echec).Etat, EC_EnEchec);
  for (std::uint32_t c : {simple, pere, fils1, fils2}) EXPECT_EQ(Lire(c).Etat, EC_Impose) << c;

  // The rows run in order on the same father, which mode 1 has just put in EC_Impose. Mode 3 is
  // refused as a whole, so its row expects the EC_Pose left by mode 0; moving the rows would
  // change what it must expect.
  struct {
    std::uint8_t Mode;
    TypeEnsembleRaisonsRefus Refus;
    std::uint8_t Etat;
  } const cas[] = {{2, 0, EC_ToujoursPose}, {0, 0, EC_Pose}, {3, attributsEchecOrdre, EC_Pose}};
  for (const auto& k : cas) {
    EXPECT_EQ(VerrouillerUnCours(*edt, pere, k.Mode), k.Refus) << int(k.Mode);
    for (std::uint32_t c : {pere, fils1, fils2}) EXPECT_EQ(Lire(c).Etat, k.Etat) << int(k.Mode);
  }
  // A child is judged by its father's state.
  EXPECT_EQ(VerrouillerUnCours(*edt, fils1, 1), 0u);
  // The father is in EC_Pose since the mode 0 row, so the lock on its child is accepted.
  EXPECT_EQ(Lire(fils1).Etat, EC_Impose);
}

TEST_F(AttributsEssai, FailureMarksTakeUnplacedCoursesOnlyAndReason11ClearsTheFailure) {
  const std::uint32_t simple = CreerCours(Modele(3, 2));
  const std::uint32_t echec = CreerEtat(EC_EnEchec, 3);
  // The father has to be unplaced here: a placed one would get refusal 8, as simple does below.
  const std::uint32_t pere = CreerPere(EC_NonPlace);
  EXPECT_EQ(EchecUnCours(*edt, simple, 4), 1u << 8);
  EXPECT_EQ(Lire(simple).Etat, EC_Pose);
  // Reason 11 is not stored as a reason: the course goes from EC_EnEchec with reason 3 back to
  // EC_NonPlace with reason 0.
  EXPECT_EQ(EchecUnCours(*edt, echec, 11), 0u);
  EXPECT_EQ(Lire(echec).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(echec).RaisonEchec, 0);
  EXPECT_EQ(EchecCours(*edt, Liste({pere, 999}), 5), (TypeRefusMultiple{{1, 1}}));
  for (std::uint32_t c : {pere, fils1, fils2}) {
    EXPECT_EQ(Lire(c).Etat, EC_EnEchec) << c;
    EXPECT_EQ(Lire(c).RaisonEchec, 5) << c;
  }
  EXPECT_EQ(EchecUnCours(*edt, echec, 12), attributsEchecOrdre);  // no such reason
  // The course was already EC_NonPlace after reason 11, so an applied reason 12 would show here as
  // EC_EnEchec.
  EXPECT_EQ(Lire(echec).Etat, EC_NonPlace);
}

TEST_F(AttributsEssai, AFathersSubjectChangeCarriesToTheChildrenThatHadItsSubjectAndModality) {
  const std::uint32_t autre = AjouterMatiere("Latin");
  const std::uint32_t nouvelle = AjouterMatiere("Grec");
  const std::uint32_t pere = CreerPere();
  const std::uint32_t fils3 = CreerFils(pere, 1);
  // fils2 differs from the father by modality alone and fils3 by subject alone, so each half of
  // the condition is tested separately; fils1 still matches on both and is the one that must
  // follow.
  Changer(fils2, [](TypeCours& c) { c.ModaliteDElection = 1; });
  Changer(fils3, [&](TypeCours& c) { c.Matiere = autre; });
  EXPECT_EQ(ModifierMatiereCours(*edt, Liste({pere, 999}), nouvelle, 2), (TypeRefusMultiple{{1, 1}}));
  EXPECT_EQ(Lire(pere).Matiere, nouvelle);
  EXPECT_EQ(Lire(pere).ModaliteDElection, 2);
  EXPECT_EQ(Lire(fils1).Matiere, nouvelle);
  EXPECT_EQ(Lire(fils1).ModaliteDElection, 2);
  EXPECT_EQ(Lire(fils2).Matiere, matiere);  // another modality
  EXPECT_EQ(Lire(fils3).Matiere, autre);
  // Subject 0 keeps it; a subject that does not exist fails the order.
  EXPECT_EQ(ModifierMatiereUnCours(*edt, pere, 0, 4), 0u);
  EXPECT_EQ(Lire(pere).Matiere, nouvelle);
  // fils1 took subject and modality 2 from the father in the first change, so it matches again and
  // follows to 4.
  EXPECT_EQ(Lire(fils1).ModaliteDElection, 4);
  EXPECT_EQ(ModifierMatiereUnCours(*edt, pere, 9999, 0), attributsEchecOrdre);
  // Modality 0 came with the bad subject and is not written either: the order fails before any
  // part of it stays.
  EXPECT_EQ(Lire(pere).ModaliteDElection, 4);
}

TEST_F(AttributsEssai, DivisibilityRefusesChildrenAndCarriesToChildrenOfTheFathersValue) {
  const std::uint32_t pere = CreerPere();
  // fils2 holds 1 while the father and fils1 hold 0. The order then moves the father from 0 to 1,
  // and fils1, which shared its old value, goes with it.
  Changer(fils2, [](TypeCours& c) { c.Fractionnable = 1; });
  EXPECT_EQ(FractionnabiliteUnCours(*edt, fils1, true), 1u << 5);
  EXPECT_EQ(FractionnabiliteCours(*edt, Liste({pere}), true), TypeRefusMultiple{});
  EXPECT_EQ(Lire(pere).Fractionnable, 1);
  EXPECT_EQ(Lire(fils1).Fractionnable, 1);
  Changer(fils2, [](TypeCours& c) { c.Fractionnable = 0; });
  EXPECT_EQ(FractionnabiliteUnCours(*edt, pere, false), 0u);
  EXPECT_EQ(Lire(fils1).Fractionnable, 0);
  EXPECT_EQ(Lire(fils2).Fractionnable, 0);  // had not the father's value: left
}

TEST_F(AttributsEssai, ReleasingAnAnchoringWithMoreThan120ArrangementsIsRefused) {
  const std::uint32_t simple = CreerCours(Modele(3, 2));
  const std::uint32_t pere = CreerPere();
  // 121 is the first count refused and 120 the last accepted, so the two calls pin both sides of
  // the limit.
  moteur.Arrangements[pere] = 121;
  EXPECT_EQ(AncrageCoursPere(*edt, pere, false), (TypeRefusMultiple{{28, 1}}));
  // The field is the reverse of the argument: 0 means anchored, 1 means released. The refused
  // release therefore leaves 0, and the accepted one below writes 1.
  EXPECT_EQ(Lire(pere).CoursFilsVolatiles, 0);
  moteur.Arrangements[pere] = 120;
  EXPECT_EQ(AncrageCoursPere(*edt, pere, false), TypeRefusMultiple{});
  EXPECT_EQ(Lire(pere).CoursFilsVolatiles, 1);
  EXPECT_EQ(AncrageCoursPere(*edt, simple, true), (TypeRefusMultiple{{6, 1}}));
  // Anchoring needs no engine; releasing does.
  InstallerServicesMoteur(contexte, 0, nullptr);
  EXPECT_EQ(AncrageCoursPere(*edt, pere, true), TypeRefusMultiple{});
  EXPECT_EQ(Lire(pere).CoursFilsVolatiles, 0);
  // Without an engine the arrangements cannot be counted, so the release fails as a whole with the
  // default refusal and the father stays anchored.
  EXPECT_EQ(AncrageCoursPere(*edt, pere, false), TEmploiDuTemps::RefusParDefaut());
  EXPECT_EQ(Lire(pere).CoursFilsVolatiles, 0);
}

TEST_F(AttributsEssai, EnumeratedFieldsSetTheirFieldAndKind1WantsAFather) {
  const std::uint32_t simple = CreerCours(Modele(3, 2));
  struct {
    std::function<TypeRefusMultiple(std::uint8_t)> Faire;
    // A pointer to member lets one loop check a different field for each function, so a function
    // writing its neighbour's field would be caught.
    std::uint8_t TypeCours::*Champ;
  } const cas[] = {
      {[&](std::uint8_t v) { return ModifierEnumCours0(*edt, Liste({simple}), v); }, &TypeCours::StatusExportMorVane},
      {[&](std::uint8_t v) { return ModifierEnumCours2(*edt, Liste({simple}), v); }, &TypeCours::ImpressionMonoBloc},
      {[&](std::uint8_t v) { return ModifierEnumCours3(*edt, Liste({simple}), v); },
       &TypeCours::TypeImpressionSeances},
      {[&](std::uint8_t v) { return ModifierEnumCours4(*edt, Liste({simple}), v); }, &TypeCours::ChoixSemaine},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(k.Faire(3), TypeRefusMultiple{});
    EXPECT_EQ(Lire(simple).*k.Champ, 3);
  }
  EXPECT_EQ(ModifierEnumUnCours4(*edt, simple, 2), 0u);
  EXPECT_EQ(Lire(simple).ChoixSemaine, 2);
  EXPECT_EQ(ModifierEnumUnCours1(*edt, simple, 0), 0u);
  // A course that is not a father accepts value 0 for this field, as the line above shows, while 5
  // gives refusal 6 and leaves the stored 0.
  EXPECT_EQ(ModifierEnumUnCours1(*edt, simple, 5), 1u << 6);
  EXPECT_EQ(Lire(simple).ModeRepartitionReel, 0);

  // Kind 1 on a father recomputes the unused-resource bit; kind 0 reaches its children.
  const std::uint32_t pere = CreerPere();
  AjouterRelation(pere, 0, AjouterRessource(0));  // a teacher no child has
  EXPECT_EQ(ModifierEnumUnCours1(*edt, pere, 5), 0u);
  EXPECT_EQ(Lire(pere).ModeRepartitionReel, 5);
  EXPECT_NE(Lire(pere).InfosCours & C_BitRessourceInutilisee, 0);
  // Only the father is listed; the loop below finds the 1 on its children too.
  EXPECT_EQ(ModifierEnumCours0(*edt, Liste({pere}), 1), TypeRefusMultiple{});
  for (std::uint32_t c : {pere, fils1, fils2}) EXPECT_EQ(Lire(c).StatusExportMorVane, 1) << c;
}

// Kind 5 brings a father up to date after a child changed: the unused-resource bit follows the
// children's resources, every other field is kept; a course that is not a father is refused.
TEST_F(AttributsEssai, Kind5BringsAFatherUpToDateFromItsChildren) {
  const std::uint32_t pere = CreerPere();
  const std::uint32_t prof = AjouterRessource(0);
  AjouterRelation(pere, 0, prof);
  // Adding the relation directly does not touch the bit. This check makes sure that the bit seen
  // further down comes from ActualiserCoursPere.
  ASSERT_EQ(Lire(pere).InfosCours & C_BitRessourceInutilisee, 0);
  const TypeCours avant = Lire(pere);
  EXPECT_EQ(ActualiserCoursPere(*edt, pere), 0u);
  TypeCours apres = Lire(pere);
  EXPECT_NE(apres.InfosCours & C_BitRessourceInutilisee, 0);
  EXPECT_EQ(apres.ModeRepartitionReel, avant.ModeRepartitionReel);
  EXPECT_EQ(apres.Duree, avant.Duree);
  // A stale bit on a father whose children use all its resources is cleared.
  const std::uint32_t autre = CreerPere();
  Changer(autre, [](TypeCours& c) { c.InfosCours |= C_BitRessourceInutilisee; });
  EXPECT_EQ(ActualiserCoursPere(*edt, autre), 0u);
  EXPECT_EQ(Lire(autre).InfosCours & C_BitRessourceInutilisee, 0);
  // fils1 is now a child of autre, the last father created; as a child it is refused with bit 6,
  // and the missing course below with bit 1.
  EXPECT_EQ(ActualiserCoursPere(*edt, fils1), 1u << 6);
  EXPECT_EQ(ActualiserCoursPere(*edt, 9999), 1u << 1);
  // Beyond kind 5 the order refuses its arguments.
  auto ordre = CreerPossede<TOrdreEnumCours>(&contexte, 0u, Liste({pere}), 6, 0);
  // The order is run directly here to look at its result object, which the facade turns into
  // refusals. The caller must release that result with Liberer.
  TResultat* r = ordre->Traiter();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->EstErreur());
  Liberer(r);
}

// A later successful write never hides an earlier error, and the loop still finishes.
TEST_F(AttributsEssai, EnumeratedFieldsKeepTheFirstErrorAndFinishTheLoop) {
  const std::uint32_t mauvais = CreerCours(Modele(3, 2));
  const std::uint32_t bon = CreerCours(Modele(8, 2));
  Corrompre(mauvais);
  // The bad course is listed first, so its error comes before the good course's successful write;
  // in the other order nothing could hide the error.
  auto ordre = CreerPossede<TOrdreEnumCours>(&contexte, 0u, Liste({mauvais, bon}), EK_TypeImpressionSeances, 7);
  TResultat* r = ordre->Traiter();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->EstErreur());
  Liberer(r);
  // Run directly, the order keeps the write of bon despite the error. The facade call below
  // differs: bon still holds 7 there, not 9.
  EXPECT_EQ(Lire(bon).TypeImpressionSeances, 7);
  // Through the facade the failed order changes nothing.
  EXPECT_EQ(ModifierEnumCours3(*edt, Liste({mauvais, bon}), 9), TEmploiDuTemps::RefusParDefaut());
  EXPECT_EQ(Lire(bon).TypeImpressionSeances, 7);
}

// A child whose write fails undoes its father's whole group: refusal 24, or the order's
// failure where a write error ends it; the father and its other child keep their values.
TEST_F(AttributsEssai, AFailedChildWriteUndoesItsFathersGroup) {
  const std::uint32_t nouvelle = AjouterMatiere("Grec");
  const std::uint32_t pere = CreerPere();
  Corrompre(fils2);
  // The refusal is counted once for the father's group, not once for each of its three courses.
  const TypeRefusMultiple vingtQuatre{{24, 1}};
  const std::vector<std::uint32_t> p{pere};
  struct {
    const char* Nom;
    // The calls are wrapped so that they run one after another in the loop, all on the same
    // father. Each case therefore relies on the one before having left nothing behind.
    std::function<TypeRefusMultiple()> Faire;
    TypeRefusMultiple Attendu;
  } const cas[] = {
      {"matiere", [&] { return ModifierMatiereCours(*edt, p, nouvelle, 2); }, vingtQuatre},
      {"fractionnable", [&] { return FractionnabiliteCours(*edt, p, true); }, vingtQuatre},
      {"enum0", [&] { return ModifierEnumCours0(*edt, p, 4); }, vingtQuatre},
      {"calendrier", [&] { return edt->CalendrierCours(p, 0); }, vingtQuatre},
      {"verrou", [&] { return VerrouCours(*edt, p, 1); }, TEmploiDuTemps::RefusParDefaut()},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(k.Faire(), k.Attendu) << k.Nom;
    for (std::uint32_t c : {pere, fils1}) {
      // All four fields are read after each case, not just the one it changes, so a leftover shows
      // up under the name of the case that caused it.
      const TypeCours lu = Lire(c);
      EXPECT_EQ(lu.Matiere, matiere) << k.Nom;
      EXPECT_EQ(lu.Fractionnable, 0) << k.Nom;
      EXPECT_EQ(lu.StatusExportMorVane, 0) << k.Nom;
      EXPECT_EQ(lu.Etat, EC_Pose) << k.Nom;
    }
  }
}

// Each order's request travels as idents and values and reads back; a request cut short is
// the stream read error.
TEST_F(AttributsEssai, RequestsRoundTripAndACutRequestIsAReadError) {
  const std::uint32_t c1 = CreerCours(Modele(3, 2));
  const std::uint32_t c2 = CreerCours(Modele(8, 2));
  const std::uint32_t autre = AjouterMatiere("Grec");
  const std::vector<std::uint32_t> cours{c1, c2};
  using TFabrique = std::function<TOrdreAttributCours*()>;
  using TControle = std::function<void(TOrdreAttributCours*)>;
  struct {
    // Plein builds the order to send and Vide an empty one of the same class, which lets the loop
    // handle the different orders through their common base type. Controler casts back to the real
    // class to check its own fields.
    TFabrique Plein, Vide;
    TControle Controler;
  } const cas[] = {
      {[&] { return Creer<TOrdreVerrouCours>(&contexte, 0u, cours, 2); }, [] { return Creer<TOrdreVerrouCours>(); },
       [](TOrdreAttributCours* o) { EXPECT_EQ(static_cast<TOrdreVerrouCours*>(o)->Mode, 2); }},
      {[&] { return Creer<TOrdreEchecCours>(&contexte, 0u, cours, 11); }, [] { return Creer<TOrdreEchecCours>(); },
       [](TOrdreAttributCours* o) { EXPECT_EQ(static_cast<TOrdreEchecCours*>(o)->Raison, 11); }},
      {[&] { return Creer<TOrdreModifierMatiereCours>(&contexte, 0u, cours, autre, -3); },
       [] { return Creer<TOrdreModifierMatiereCours>(); },
       [&](TOrdreAttributCours* o) {
         EXPECT_EQ(static_cast<TOrdreModifierMatiereCours*>(o)->Matiere, autre);
         // A negative modality shows that the sign survives the trip.
         EXPECT_EQ(static_cast<TOrdreModifierMatiereCours*>(o)->Modalite, -3);
       }},
      {[&] { return Creer<TOrdreFractionnabiliteCours>(&contexte, 0u, cours, true); },
       [] { return Creer<TOrdreFractionnabiliteCours>(); },
       [](TOrdreAttributCours* o) { EXPECT_TRUE(static_cast<TOrdreFractionnabiliteCours*>(o)->Fractionnable); }},
      {[&] { return Creer<TOrdreAncrageCoursPere>(&contexte, 0u, cours, true); },
       [] { return Creer<TOrdreAncrageCoursPere>(); },
       [](TOrdreAttributCours* o) { EXPECT_TRUE(static_cast<TOrdreAncrageCoursPere*>(o)->Ancre); }},
      {[&] { return Creer<TOrdreEnumCours>(&contexte, 0u, cours, 4, 3); }, [] { return Creer<TOrdreEnumCours>(); },
       [](TOrdreAttributCours* o) {
         EXPECT_EQ(static_cast<TOrdreEnumCours*>(o)->Genre, 4);
         EXPECT_EQ(static_cast<TOrdreEnumCours*>(o)->Valeur, 3);
       }},
  };
  for (const auto& k : cas) {
    TPossede<TOrdreAttributCours> ordre(k.Plein());
    // With no stream given, the formatter works on a memory stream of its own, which is why
    // GetFlux can be cast to TFluxMemoire below.
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    ordre->SerialiserModeRequete(f.get());
    const std::vector<std::uint8_t> octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
    auto g = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    TPossede<TOrdreAttributCours> lu(k.Vide());
    lu->DeserialiserModeRequete(g.get());
    // The order read back started empty, so the course numbers can only come from the stream. They
    // are found again from the idents, which is why both courses must exist in the base.
    EXPECT_EQ(lu->Cours, cours) << ordre->NomClasse();
    k.Controler(lu.get());
    // Only the last byte is dropped: the reading starts normally and runs short in the final
    // field, the case where a missing check would go unnoticed.
    const std::vector<std::uint8_t> coupe(octets.begin(), octets.end() - 1);
    auto h = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(coupe), &contexte, true);
    TPossede<TOrdreAttributCours> tronque(k.Vide());
    EXPECT_THROW(tronque->DeserialiserModeRequete(h.get()), platform::EErreurFlux) << ordre->NomClasse();
  }
}

// The printing kind of a father follows from its resources and its children's class parts.
TEST_F(AttributsEssai, ThePrintingKindOfAFatherFollowsItsResources) {
  using namespace operationscours;
  // TypeImpressionParDefaut takes no course number; it works on the record the table's cursor is
  // on, so AllerA has to come first.
  const auto type = [&](std::uint32_t cours) {
    EXPECT_TRUE(TableCours()->AllerA(cours));
    return TypeImpressionParDefaut(base);
  };
  EXPECT_EQ(type(CreerCours(Modele(3, 2))), 0);  // not a father
  struct {
    const char* Nom;
    std::vector<std::uint8_t> Genres;  // of the father's relations besides an unnamed teacher
    bool FilsAvecParties;
    bool ProfesseurNomme;
    std::uint8_t Attendu;
  } const cas[] = {
      {"rien", {}, true, false, 1},
      {"parties seules", {GenrePartieDeClasse}, false, false, 2},
      {"classe, fils avec parties", {GenreClasse}, true, false, 2},
      {"classe, un fils sans partie", {GenreClasse}, false, false, 1},
      {"groupe, fils avec parties", {GenreGroupe}, true, false, 2},
      {"professeur nomme", {GenreClasse}, false, true, 3},
  };
  for (const auto& k : cas) {
    // A new father for each case, so that relations added by one row do not count in the next.
    const std::uint32_t pere = CreerPere();
    // The teacher is added in every row because having none changes the answer: a father without
    // any teacher gets kind 3 in the next test.
    AjouterRelation(pere, GenreProfesseur, AjouterRessource(GenreProfesseur), TypeDomaineHebdomadaire::AnneeEntiere(),
                    k.ProfesseurNomme ? "G1" : "");
    for (std::uint8_t g : k.Genres) AjouterRelation(pere, g, AjouterRessource(g));
    // fils1 gets a class part in each row, so FilsAvecParties decides whether both children have
    // one. With a class on the father, that moves the kind from 1 to 2; a named teacher gives 3
    // even though fils2 has no part.
    AjouterRelation(fils1, GenrePartieDeClasse, AjouterRessource(GenrePartieDeClasse));
    if (k.FilsAvecParties) AjouterRelation(fils2, GenrePartieDeClasse, AjouterRessource(GenrePartieDeClasse));
    EXPECT_EQ(type(pere), k.Attendu) << k.Nom;
  }
}

TEST_F(AttributsEssai, PersonalisingAFatherAndRecomputingThePrintingOfFathers) {
  using namespace operationscours;
  const std::uint32_t simple = CreerCours(Modele(3, 2));
  const std::uint32_t pere = CreerPere();
  // The cursor is put on a child, yet the value 5 is expected on its father: the call goes up from
  // the current course.
  ASSERT_TRUE(TableCours()->AllerA(fils1));
  EXPECT_TRUE(PersonnaliserPere(*edt));
  EXPECT_EQ(Lire(pere).ModeRepartitionReel, 5);
  ASSERT_TRUE(TableCours()->AllerA(simple));
  EXPECT_FALSE(PersonnaliserPere(*edt));  // a simple course accepts only 0

  // Mode 1 with a child without class part: one block; the kind from the resources (none: 1).
  const std::uint32_t autre = CreerPere();
  // Mode 1 is written directly to this father alone, so autre serves as the comparison.
  Changer(pere, [](TypeCours& c) { c.ModeRepartitionReel = 1; });
  RecalculerImpressionDesPeres(*edt);
  EXPECT_EQ(Lire(pere).ImpressionMonoBloc, 1);
  EXPECT_EQ(Lire(pere).TypeImpressionSeances, 3);  // no teacher: every teacher is named
  EXPECT_EQ(Lire(autre).ImpressionMonoBloc, 0);
  // The printing kind is recomputed for autre too, although its block flag stays 0; the simple
  // course below is not touched at all.
  EXPECT_EQ(Lire(autre).TypeImpressionSeances, 3);
  EXPECT_EQ(Lire(simple).TypeImpressionSeances, 0);
}

}  // namespace
