// Changing one field of courses on some weeks and splitting a course: the field kinds in
// value and flag mode, the checks made before any course is touched, co-teaching, the
// children of a father, a refused split leaving the course as it was, the weeks of a split
// that must be whole periods, the wire forms, the facade's answers to the record orders, the
// week-by-week state that follows the weeks of a split, and the alternations re-applied.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxMoteur.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGrille.h"
#include "model/OutilsParSemaine.h"
#include "model/OutilsRelations.h"
#include "model/courses/Calendriers.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdresParametres.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/FractionnementCours.h"
#include "model/timetable/OperationsCoursFractionner.h"
#include "model/timetable/OrdresFractionnerCours.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/Publieur.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TDH = TypeDomaineHebdomadaire;

// A stand-in engine whose split of a course is refused (the copy not made).
class TMoteurSansCopie : public TFauxMoteur {
 public:
  std::uint32_t FractionnerCoursSurDomaine(std::uint32_t, const TDH&) override { return FractionnementCopieRefusee; }
};

TDH fractionnerSemaines(std::int32_t premiere) {
  TDH d;
  for (std::int32_t k = premiere; k <= 52; k += 2) d.Inclure(k);
  return d;
}

// The "none" records, with the base's no-alternation article.
class TReferencesFractionner : public TFauxReferencesEdt {
 public:
  std::uint32_t Alternance = 0;
  std::uint32_t AlternanceVide() override { return Alternance; }
};

class FractionnerEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
    TServicesEmploiDuTemps& s = ServicesEmploiDuTemps(contexte, 0);
    calendriersReels = s.Calendriers;
    s.Calendriers = &calendriers;
    calendriers.Periodes[0] = TDH::AnneeEntiere();
    // The no-alternation article, which the alternation of a course's part may be.
    const TypeAlternance videArticle = AlternanceEssai("");
    vide = Ajouter(GenreAlternanceEssai, &videArticle);
    refsFractionner.Alternance = vide;
    s.References = &refsFractionner;
    // Every week, Q1 the odd weeks, Q2 the even ones.
    grille.Valeur = GrilleDeBase(base);
    grille.Valeur.DomainesFrequences = {TDH::AnneeEntiere(), fractionnerSemaines(1), fractionnerSemaines(2)};
    ServicesParametres(contexte, 0).Grille = &grille;
    ASSERT_NE(TEmploiDuTemps::Instance(contexte, 0), nullptr);
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    ServicesEmploiDuTemps(contexte, 0).References = &references;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = calendriersReels;
    InstallerServicesMoteur(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  TEmploiDuTemps& Edt() { return *TEmploiDuTemps::Instance(contexte, 0); }
  std::uint32_t NombreCours() const { return TableCours()->NombreArticles(); }
  std::uint32_t AjouterSite(const std::string& nom) {
    TypeSite s;
    EcrireTexteCourt(&s.Nom, LargeurNomSite, nom);
    return Ajouter(GenreSite, &s);
  }
  std::uint32_t AjouterPonderation(double coefficient) {
    TypePonderationEssai p;
    p.Coefficient = coefficient;
    return Ajouter(GenrePonderationEssai, &p);
  }
  // A father of duration 4 with two children.
  std::uint32_t CreerPere() {
    TypeCours m = Modele(3, 4);
    m.Parente = PC_CoursPere;
    const std::uint32_t pere = CreerCours(m);
    fils1 = CreerFils(pere, 0);
    fils2 = CreerFils(pere, 2);
    return pere;
  }

  TFauxMoteur moteur;
  TFauxCalendriersEdt calendriers;
  TReferencesFractionner refsFractionner;
  TGrilleFixe grille;
  ICalendriersEmploiDuTemps* calendriersReels = nullptr;
  std::uint32_t fils1 = 0, fils2 = 0, vide = 0;
};

// Each field kind over all the course's weeks: the field changes, nothing is split, no
// refusal; a father's children follow it.
TEST_F(FractionnerEssai, ChangingAFieldOnAllWeeksChangesItWithoutSplitting) {
  const std::uint32_t discipline2 = AjouterNombre(GenreDisciplineEssai, 2);
  const std::uint32_t site = AjouterSite("Annexe");
  const std::uint32_t ponderation2 = AjouterPonderation(2);
  const std::uint32_t modalite2 = AjouterNombre(GenreModaliteEssai, 2);
  const TDH annee = TDH::AnneeEntiere();
  struct TCas {
    const char* Nom;
    std::function<TypeRefusMultiple(std::span<const std::uint32_t>)> Changer;
    std::function<std::uint32_t(const TypeCours&)> Lire;
    std::uint32_t Attendu;
  };
  const std::vector<TCas> cas{
      {"discipline", [&](auto c) { return ModifierDisciplineCours(Edt(), c, discipline2, annee); },
       [](const TypeCours& c) { return c.Discipline; }, discipline2},
      {"site", [&](auto c) { return ModifierSiteCours(Edt(), c, site, annee); },
       [](const TypeCours& c) { return c.Site; }, site},
      {"ponderation", [&](auto c) { return ModifierPonderationCours(Edt(), c, ponderation2, annee); },
       [](const TypeCours& c) { return c.Ponderation; }, ponderation2},
      {"modalite", [&](auto c) { return ModifierModaliteCours(Edt(), c, modalite2, annee); },
       [](const TypeCours& c) { return c.Modalite; }, modalite2},
      {"alternance", [&](auto c) { return ModifierAlternanceCours(Edt(), c, alternance, annee); },
       [](const TypeCours& c) { return c.Alternance; }, alternance},
      {"libelle", [&](auto c) { return ModifierLibelleCours(Edt(), c, 0, annee); },
       [](const TypeCours& c) { return c.LibelleCours; }, 0},
      {"interclasse", [&](auto c) { return ModifierAvecInterClasseCours(Edt(), c, true, annee); },
       [](const TypeCours& c) { return std::uint32_t{c.AvecInterClasse}; }, 1},
  };
  for (const TCas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::uint32_t simple = CreerCours(Modele());
    const std::uint32_t pere = CreerPere();
    const std::uint32_t avant = NombreCours();
    const std::uint32_t liste[] = {simple, pere};
    EXPECT_TRUE(k.Changer(liste).empty());
    EXPECT_EQ(NombreCours(), avant);
    for (std::uint32_t c : {simple, pere, fils1, fils2}) EXPECT_EQ(k.Lire(Lire(c)), k.Attendu) << c;
    EXPECT_TRUE(moteur.Appels.empty());
  }
}

// The value is checked before any course is touched: a discipline or a weighting of 0 or
// naming nothing, a label of a kind the base lacks, fail the order as a whole (the default
// refusal) and change nothing; a missing course is refusal 1 and the others are changed.
TEST_F(FractionnerEssai, AValueThatNamesNothingChangesNoCourseAndAMissingCourseIsRefusal1) {
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t liste[] = {cours};
  const TDH annee = TDH::AnneeEntiere();
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(ModifierDisciplineCours(Edt(), liste, 0, annee), TEmploiDuTemps::RefusParDefaut());
  EXPECT_EQ(ModifierPonderationCours(Edt(), liste, 999, annee), TEmploiDuTemps::RefusParDefaut());
  EXPECT_EQ(ModifierLibelleCours(Edt(), liste, 7, annee), TEmploiDuTemps::RefusParDefaut());
  EXPECT_EQ(ModifierSiteCours(Edt(), liste, 999, annee), TEmploiDuTemps::RefusParDefaut());
  EXPECT_EQ(InstantaneGenres(base), avant);

  const std::uint32_t site = AjouterSite("Annexe");
  const std::uint32_t deux[] = {cours + 1000, cours};
  EXPECT_EQ(ModifierSiteCours(Edt(), deux, site, annee), (TypeRefusMultiple{{1, 1}}));
  EXPECT_EQ(Lire(cours).Site, site);
  // Site 0 (none) is accepted.
  EXPECT_TRUE(ModifierSiteCours(Edt(), liste, 0, annee).empty());
  EXPECT_EQ(Lire(cours).Site, 0u);
}

// Co-teaching cannot be set on a course with one teacher (13, unchanged); clearing it always
// succeeds; the one-course form folds the refusals.
TEST_F(FractionnerEssai, CoTeachingOnAOneTeacherCourseIsRefusal13) {
  const std::uint32_t cours = CreerCours(Modele());
  AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur));
  const TDH annee = TDH::AnneeEntiere();
  EXPECT_EQ(ModifierCoEnseignementUnCours(Edt(), cours, true, annee), 1u << 13);
  EXPECT_EQ(Lire(cours).CoEnseignement, 0);

  TypeCours c = Lire(cours);
  c.CoEnseignement = 1;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
  EXPECT_EQ(ModifierCoEnseignementUnCours(Edt(), cours, false, annee), 0u);
  EXPECT_EQ(Lire(cours).CoEnseignement, 0);
}

// A change on some weeks only splits the course first; a refused split leaves the course
// exactly as it was and gives refusal 29, while a course wholly inside the weeks is changed.
TEST_F(FractionnerEssai, ARefusedSplitLeavesTheCourseAsItWasWithRefusal29) {
  TMoteurSansCopie sansCopie;
  sansCopie.Base = base;
  InstallerServicesMoteur(contexte, 0, &sansCopie);
  const std::uint32_t ponderation2 = AjouterPonderation(3);
  const std::uint32_t toute = CreerCours(Modele());
  TypeCours m = Modele();
  m.DomainePotentiel = m.DomaineCours = TDH::Intervalle(1, 26);
  const std::uint32_t moitie = CreerCours(m);
  const TypeCours avantToute = Lire(toute);

  const std::uint32_t liste[] = {toute, moitie};
  EXPECT_EQ(ModifierPonderationCours(Edt(), liste, ponderation2, TDH::Intervalle(1, 26)),
            (TypeRefusMultiple{{29, 1}}));
  const TypeCours apresToute = Lire(toute);
  EXPECT_EQ(std::memcmp(&apresToute, &avantToute, sizeof avantToute), 0);
  EXPECT_EQ(Lire(moitie).Ponderation, ponderation2);

  // The split order alone answers the split's code and keeps nothing.
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(FractionnerCours(Edt(), toute, TDH::Intervalle(1, 26)), FractionnementCopieRefusee);
  EXPECT_EQ(InstantaneGenres(base), avant);
  InstallerServicesMoteur(contexte, 0, &moteur);
}

// A change on half the weeks gives two courses sharing their IdentifiantCours: the course
// keeps the weeks asked with the new weighting and its placed weeks there, the copy the other
// half with the old weighting, at the same place. Changing it back merges them again.
TEST_F(FractionnerEssai, AWeightingOnHalfTheWeeksSplitsTheCourseAndChangingItBackMergesIt) {
  const std::uint32_t ponderation2 = AjouterPonderation(2);
  const std::uint32_t cours = CreerCours(Modele(3, 2));
  const TypeCours avant = Lire(cours);
  ASSERT_NE(avant.IdentifiantCours, 0u);
  const std::uint32_t nombre = NombreCours();
  const TDH moitie = TDH::Intervalle(1, 26), autre = TDH::Intervalle(27, 52);

  EXPECT_EQ(ModifierPonderationUnCours(Edt(), cours, ponderation2, moitie), 0u);
  ASSERT_EQ(NombreCours(), nombre + 1);
  const std::vector<std::uint32_t> parts = TCours::CoursDeMemeIdentifiant(base, avant.IdentifiantCours);
  ASSERT_EQ(parts.size(), 2u);
  const std::uint32_t copie = parts[0] == cours ? parts[1] : parts[0];
  const TypeCours c = Lire(cours), k = Lire(copie);
  EXPECT_EQ(c.Ponderation, ponderation2);
  EXPECT_EQ(c.DomainePotentiel, moitie);
  EXPECT_EQ(c.DomaineCours, moitie);
  EXPECT_EQ(k.Ponderation, ponderation);
  EXPECT_EQ(k.DomainePotentiel, autre);
  EXPECT_EQ(k.DomaineCours, autre);
  EXPECT_EQ(k.Place, avant.Place);
  EXPECT_EQ(k.Etat, avant.Etat);

  EXPECT_EQ(ModifierPonderationUnCours(Edt(), cours, ponderation, moitie), 0u);
  EXPECT_EQ(NombreCours(), nombre);
  EXPECT_EQ(TCours::CoursDeMemeIdentifiant(base, avant.IdentifiantCours).size(), 1u);
}

// The split order alone: the course keeps the weeks given, the copy the others; the current
// course stays current through the engine's routine.
TEST_F(FractionnerEssai, TheSplitOrderKeepsTheWeeksGivenAndTheCurrentCourse) {
  const std::uint32_t cours = CreerCours(Modele(3, 2));
  const std::uint32_t nombre = NombreCours();
  EXPECT_EQ(FractionnerCours(Edt(), cours, TDH::Intervalle(1, 52)), 0u);  // nothing to split
  EXPECT_EQ(NombreCours(), nombre);
  ASSERT_TRUE(TableCours()->AllerA(cours));
  EXPECT_TRUE(moteur.FractionnerCoursCourant(TDH::Intervalle(1, 10)));
  EXPECT_EQ(TCours::Courant(base), cours);
  EXPECT_EQ(NombreCours(), nombre + 1);
  EXPECT_EQ(Lire(cours).DomainePotentiel, TDH::Intervalle(1, 10));
}

// A father's alternation goes to the children of its week kind; the others take the one
// computed for their weeks.
TEST_F(FractionnerEssai, AFathersAlternationGoesToTheChildrenOfItsWeekKind) {
  const std::uint32_t alternance2 = AjouterNombre(GenreAlternanceEssai, 2);
  const std::uint32_t pere = CreerPere();
  TypeCours f2 = Lire(fils2);
  f2.Periode = PS_SemaineA;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), fils2, &f2));
  EXPECT_EQ(ModifierAlternanceUnCours(Edt(), pere, alternance2, TDH::AnneeEntiere()), 0u);
  EXPECT_EQ(Lire(pere).Alternance, alternance2);
  EXPECT_EQ(Lire(fils1).Alternance, alternance2);
  EXPECT_EQ(Lire(fils2).Alternance, vide);
}

// Un-placing on some weeks through the facade; a refusal is told through the message hook,
// a child is never un-placed this way.
TEST_F(FractionnerEssai, UnplacingOnWeeksTellsARefusalThroughTheMessageHook) {
  std::vector<std::string> messages;
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t,
                                                   const std::string&) {
    messages.push_back(texte);
    return 1;
  };
  const std::uint32_t cours = CreerCours(Modele());
  moteur.DeposerCoursSurDomaine(cours, TDH::Intervalle(1, 10), false);
  EXPECT_EQ(Lire(cours).DomaineCours, TDH::Intervalle(11, 52));
  EXPECT_TRUE(messages.empty());
  moteur.DeposerCoursSurDomaine(cours + 1000, TDH::Intervalle(1, 10), false);
  EXPECT_EQ(messages, std::vector<std::string>{"Opération de dépose refusée"});
  const std::uint32_t pere = CreerPere();
  (void)pere;
  moteur.Appels.clear();
  moteur.DeposerCoursSurDomaine(fils1, TDH::Intervalle(1, 10), true);
  EXPECT_TRUE(moteur.Appels.empty());
  EXPECT_EQ(messages.size(), 1u);
  DialoguesDonnees(contexte).AfficherMessage = nullptr;
}

// The weeks of a split must be whole periods of the course's calendar: otherwise the order
// answers TErreurArgumentsInvalides and nothing changes (1 shl 30 through the facade); a
// missing course is TErreurArticleInexistant.
TEST_F(FractionnerEssai, SplitWeeksThatAreNotWholePeriodsAreRefusedAndChangeNothing) {
  calendriers.Periodes[0] = TDH::Intervalle(1, 40);
  const std::uint32_t cours = CreerCours(Modele());
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(FractionnerCours(Edt(), cours, TDH::Intervalle(1, 45)), 1u << 30);
  EXPECT_EQ(InstantaneGenres(base), avant);

  TPossede<TOrdreFractionnerCours> ordre(
      Creer<TOrdreFractionnerCours>(&contexte, 0u, cours, TDH::Intervalle(1, 45)));
  TPossede<TResultat> r(ordre->Traiter());
  EXPECT_NE(dynamic_cast<TErreurArgumentsInvalides*>(r.get()), nullptr);
  TPossede<TOrdreFractionnerCours> absent(
      Creer<TOrdreFractionnerCours>(&contexte, 0u, cours + 1000, TDH::Intervalle(1, 40)));
  TPossede<TResultat> r2(absent->Traiter());
  EXPECT_NE(dynamic_cast<TErreurArticleInexistant*>(r2.get()), nullptr);
  EXPECT_EQ(InstantaneGenres(base), avant);
}

// On the wire the value travels as the record's ident in value mode and as a Boolean in flag
// mode; a mode other than 0 or 1 is refused while being read; a value ident that names
// nothing fails the order.
TEST_F(FractionnerEssai, WireFormsAndAnInvalidModeRejectedWhileRead) {
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t discipline2 = AjouterNombre(GenreDisciplineEssai, 2);
  const auto aller = [&](TOrdreModifierCoursSurDomaine* o) {
    auto f = CreerPossede<TFormatterOrdres>(nullptr, &contexte);
    o->SerialiserModeRequete(f.get());
    return static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
  };
  const auto lire = [&](const std::vector<std::uint8_t>& octets) {
    auto l = CreerPossede<TFormatterOrdres>(new platform::TFluxMemoire(octets), &contexte, true);
    TPossede<TOrdreModifierCoursSurDomaine> lu(new TOrdreModifierCoursSurDomaine());
    lu->DeserialiserModeRequete(l.get());
    return lu;
  };
  TPossede<TOrdreModifierCoursSurDomaine> valeur(Creer<TOrdreModifierCoursSurDomaine>(
      &contexte, 0u, std::vector<std::uint32_t>{cours}, TDH::AnneeEntiere(), CVC_Discipline, discipline2));
  std::vector<std::uint8_t> octets = aller(valeur.get());
  const std::uint32_t ident = TNetQo::IdentDeNumeroDe(Table(GenreDisciplineEssai), discipline2);
  ASSERT_GE(octets.size(), 12u);
  EXPECT_EQ(std::vector<std::uint8_t>(octets.end() - 12, octets.end()),
            (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, std::uint8_t(ident), std::uint8_t(ident >> 8), 0, 0}));
  auto lu = lire(octets);
  EXPECT_EQ(lu->Cours, std::vector<std::uint32_t>{cours});
  EXPECT_EQ(lu->Semaines, TDH::AnneeEntiere());
  EXPECT_EQ(lu->Mode, MCC_Valeur);
  EXPECT_EQ(lu->Valeur, discipline2);

  TPossede<TOrdreModifierCoursSurDomaine> drapeau(Creer<TOrdreModifierCoursSurDomaine>(
      &contexte, 0u, std::vector<std::uint32_t>{cours}, TDH::AnneeEntiere(), CDC_AvecInterClasse, true));
  std::vector<std::uint8_t> octetsDrapeau = aller(drapeau.get());
  EXPECT_EQ(octetsDrapeau.back(), 1);
  auto luDrapeau = lire(octetsDrapeau);
  EXPECT_EQ(luDrapeau->Mode, MCC_Drapeau);
  EXPECT_EQ(luDrapeau->Champ, CDC_AvecInterClasse);
  EXPECT_EQ(luDrapeau->Valeur, 1u);

  std::vector<std::uint8_t> mode2 = octetsDrapeau;
  mode2[mode2.size() - 9] = 2;  // the mode, before the field and the Boolean
  try {
    (void)lire(mode2);
    ADD_FAILURE() << "mode 2 read";
  } catch (const platform::EErreurFlux& e) {
    EXPECT_EQ(std::string(e.what()), "Désérialisation TOrdreModifierCoursSurDomaine : type champ invalide");
  }

  // An ident that names no discipline: the order refuses as a whole.
  std::vector<std::uint8_t> inconnu = octets;
  inconnu[inconnu.size() - 4] = 0xEE;
  inconnu[inconnu.size() - 3] = 0xEE;
  auto luInconnu = lire(inconnu);
  TPossede<TResultat> r(luInconnu->Traiter());
  EXPECT_NE(dynamic_cast<TErreurArgumentsInvalides*>(r.get()), nullptr);
  EXPECT_EQ(Lire(cours).Discipline, discipline);
}

// Each value field names its kind of reference, whatever field was asked before; a number beyond
// the value fields names none, and its order fails as a whole, changing nothing.
TEST_F(FractionnerEssai, EachValueFieldNamesItsKindAndAFieldBeyondThemNone) {
  for (std::uint8_t champ : {CVC_LibelleCours, CVC_Alternance, CVC_Discipline, CVC_Site, CVC_Alternance})
    EXPECT_NE(GenreChampValeurCours(champ), nullptr) << int{champ};
  EXPECT_STRNE(GenreChampValeurCours(CVC_Discipline), GenreChampValeurCours(CVC_Alternance));
  const std::uint32_t cours = CreerCours(Modele());
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  for (const std::uint8_t champ : {std::uint8_t{6}, std::uint8_t{255}}) {
    EXPECT_EQ(GenreChampValeurCours(champ), nullptr) << int{champ};
    TPossede<TOrdreModifierCoursSurDomaine> ordre(
        Creer<TOrdreModifierCoursSurDomaine>(&contexte, 0u, std::vector<std::uint32_t>{cours}, TDH::AnneeEntiere(),
                                             static_cast<ChampValeurCours>(champ), alternance));
    TPossede<TResultat> r(ordre->Traiter());
    EXPECT_NE(dynamic_cast<TErreurArgumentsInvalides*>(r.get()), nullptr) << int{champ};
  }
  EXPECT_EQ(InstantaneGenres(base), avant);
}

// The record orders' steps now run the real field change: the weighting deletion's step
// (code 0 on success), the discipline, site and alternation steps, a check-only mode writing
// nothing.
TEST_F(FractionnerEssai, TheFacadeAnswersTheRecordOrdersThroughTheFieldChange) {
  IFacadeEmploiDuTemps* f = ServicesEmploiDuTemps(contexte, 0).Facade;
  ASSERT_EQ(f, static_cast<IFacadeEmploiDuTemps*>(&Edt()));
  const std::uint32_t cours = CreerCours(Modele());
  const std::uint32_t ponderation2 = AjouterPonderation(4);
  const std::uint32_t site = AjouterSite("Annexe");
  const TDH annee = TDH::AnneeEntiere();

  EXPECT_EQ(f->ModifierPonderationCours(1, cours, ponderation2, annee), 0u);
  EXPECT_EQ(Lire(cours).Ponderation, ponderation);  // checked only
  EXPECT_EQ(f->ModifierPonderationCours(0, cours, ponderation2, annee), 0u);
  EXPECT_EQ(Lire(cours).Ponderation, ponderation2);
  EXPECT_EQ(f->ModifierPonderationCours(0, cours, 999, annee), RaisonEchecOrdre);

  EXPECT_TRUE(f->ModifierSiteUnCours(0, cours, site, annee));
  EXPECT_EQ(Lire(cours).Site, site);
  EXPECT_TRUE(f->ModifierDisciplineCours(0, {cours}, AjouterNombre(GenreDisciplineEssai, 3), annee));
  EXPECT_FALSE(f->ModifierDisciplineCours(0, {cours}, 0, annee));
  EXPECT_TRUE(f->ModifierAlternanceUnCours(0, cours, alternance, annee));

  TypeRefusMultiple refus;
  EXPECT_TRUE(f->ModifierCoEnseignementCours({cours}, true, annee, refus));
  EXPECT_EQ(refus, (TypeRefusMultiple{{13, 1}}));
  refus.clear();
  EXPECT_TRUE(f->ModifierModaliteCours({cours}, modalite, annee, refus));
  EXPECT_TRUE(refus.empty());
}

// The alternation asked for one course, as the placing order asks it, announces that course before
// with its record as it was and after with its record as it is, whether the alternation changes
// or not.
TEST_F(FractionnerEssai, TheAlternationOfOneCourseIsAnnouncedBeforeAndAfterChangedOrNot) {
  ASSERT_NE(base->Publisher(), nullptr);
  IFacadeEmploiDuTemps* f = ServicesEmploiDuTemps(contexte, 0).Facade;
  const std::uint32_t cours = CreerCours(Modele(5));
  const std::uint32_t avantChangement = Lire(cours).Alternance;
  ASSERT_NE(avantChangement, vide);
  std::vector<std::uint32_t> avant, apres;
  const auto abonner = [&](std::int32_t evenement, std::vector<std::uint32_t>& notes) {
    ASSERT_TRUE(base->Publisher()->Abonner({"API", "TEmploiDuTemps", MotEvenementSujet(evenement)}, &notes,
                                           [&notes](TPublisher*, const TSujet&, const void* objet) {
                                             notes.push_back(objet != nullptr
                                                                 ? static_cast<const TypeCours*>(objet)->Alternance
                                                                 : 0u);
                                           }));
  };
  abonner(ES_AvantModification, avant);
  abonner(ES_ApresModification, apres);
  EXPECT_TRUE(f->ModifierAlternanceUnCours(0, cours, vide, TDH::AnneeEntiere()));
  EXPECT_TRUE(f->ModifierAlternanceUnCours(0, cours, vide, TDH::AnneeEntiere()));
  base->Publisher()->Desabonner(&avant);
  base->Publisher()->Desabonner(&apres);
  EXPECT_EQ(avant, (std::vector<std::uint32_t>{avantChangement, vide}));
  EXPECT_EQ(apres, (std::vector<std::uint32_t>{vide, vide}));
  EXPECT_EQ(Lire(cours).Alternance, vide);
}

// The standard alternations by their translated codes: H goes to the every-week courses
// without alternation whose alternation is automatic; an alternation named otherwise changes
// no course.
TEST_F(FractionnerEssai, AStandardAlternationGoesToItsCoursesAndAnotherNameChangesNone) {
  std::string codeH;
  TraduireCle("WinAlternanceH", codeH);
  const TypeAlternance hArticle = AlternanceEssai(codeH);
  const std::uint32_t h = Ajouter(GenreAlternanceEssai, &hArticle);
  ASSERT_EQ(TAlternance::NumeroVide(base), vide);
  TypeCours m = Modele();
  m.Alternance = vide;
  const std::uint32_t cours = CreerCours(m);
  m.Periode = PS_SemaineA;
  const std::uint32_t semaineA = CreerCours(m);
  for (std::uint32_t c : {cours, semaineA}) {  // a working field, written straight
    TypeCours e = Lire(c);
    e.AlternanceAutomatique = 1;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &e));
  }

  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(TCoursSurDomaine::AffecterAlternanceStandard(base, alternance), 0u);
  EXPECT_EQ(InstantaneGenres(base), avant);

  EXPECT_EQ(TCoursSurDomaine::AffecterAlternanceStandard(base, h), 1u);
  EXPECT_EQ(Lire(cours).Alternance, h);
  EXPECT_EQ(Lire(semaineA).Alternance, vide);
}

// The cancellations of the base's week-by-week timetable, installed for the time of a test.
class TAnnulationsInstallees {
 public:
  TAnnulationsInstallees(TContexteApplication& contexte, TNetBaseZoK* base)
      : Services(TEmploiDuTempsParSemaine::Instance(contexte, 0).Services()) {
    Absences.Base = base;
    Absences.TousLesCours = &Genants;
    Services.Absences = &Absences;
  }
  ~TAnnulationsInstallees() { Services.Absences = nullptr; }
  TAnnulationsInstallees(const TAnnulationsInstallees&) = delete;
  TAnnulationsInstallees& operator=(const TAnnulationsInstallees&) = delete;

  TFaussesAbsencesParSemaine Absences;
  std::vector<std::uint32_t> Genants;  // the courses the collision analyser sees

 private:
  TServicesParSemaine& Services;
};

// The other part of a split course (0: none).
std::uint32_t fractionnerAutrePart(TNetBase* base, std::uint32_t cours) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return 0;
  for (std::uint32_t p : TCours::CoursDeMemeIdentifiant(base, c.IdentifiantCours))
    if (p != cours) return p;
  return 0;
}

// A split moves the week-by-week state of the weeks that go to the copy: a cancellation on
// those weeks follows the copy (cut at the split when it has weeks on both sides), one on
// weeks that stay stays; the copy is cancelled again for its resources' absences; a father's
// children's cancellations follow the children of the copy.
TEST_F(FractionnerEssai, TheCancellationsOfTheWeeksThatGoToTheCopyFollowIt) {
  TAnnulationsInstallees installees(contexte, base);
  TFaussesAbsencesParSemaine& absences = installees.Absences;
  const TDH moitie = TDH::Intervalle(1, 26);

  const std::uint32_t cours = CreerCours(Modele(3, 2));
  (void)absences.AnnulerCours(cours, 7, TDH::Intervalle(5, 5) | TDH::Intervalle(30, 30));  // both sides
  (void)absences.AnnulerCours(cours, 8, TDH::Intervalle(40, 41));                          // goes
  (void)absences.AnnulerCours(cours, 9, TDH::Intervalle(10, 10));                          // stays
  EXPECT_EQ(ModifierPonderationUnCours(Edt(), cours, AjouterPonderation(2), moitie), 0u);
  const std::uint32_t copie = fractionnerAutrePart(base, cours);
  ASSERT_NE(copie, 0u);
  ASSERT_EQ(Lire(copie).DomainePotentiel, TDH::Intervalle(27, 52));
  struct Cas {
    std::int32_t cause;
    TDH resteAuCours, vaALaCopie;
  };
  for (const Cas& c : {Cas{7, TDH::Intervalle(5, 5), TDH::Intervalle(30, 30)}, Cas{8, {}, TDH::Intervalle(40, 41)},
                       Cas{9, TDH::Intervalle(10, 10), {}}}) {
    SCOPED_TRACE(c.cause);
    EXPECT_EQ(absences.Domaine(cours, c.cause), c.resteAuCours);
    EXPECT_EQ(absences.Domaine(copie, c.cause), c.vaALaCopie);
  }
  EXPECT_EQ(absences.AnnulesPourAbsences, std::vector<std::uint32_t>{copie});

  // A father is split with its children: each child's cancellations go to its own copy.
  const std::uint32_t pere = CreerPere();
  (void)absences.AnnulerCours(fils1, 7, TDH::Intervalle(5, 5) | TDH::Intervalle(30, 30));
  (void)absences.AnnulerCours(fils2, 8, TDH::Intervalle(12, 12));
  EXPECT_EQ(FractionnerCours(Edt(), pere, moitie), 0u);
  const std::uint32_t copieFils1 = fractionnerAutrePart(base, fils1);
  const std::uint32_t copieFils2 = fractionnerAutrePart(base, fils2);
  ASSERT_NE(copieFils1, 0u);
  ASSERT_NE(copieFils2, 0u);
  EXPECT_EQ(TCours::NumeroPere(base, copieFils1), fractionnerAutrePart(base, pere));
  EXPECT_EQ(absences.Domaine(fils1, 7), TDH::Intervalle(5, 5));
  EXPECT_EQ(absences.Domaine(copieFils1, 7), TDH::Intervalle(30, 30));
  EXPECT_EQ(absences.Domaine(fils2, 8), TDH::Intervalle(12, 12));
  EXPECT_TRUE(absences.Annulations(copieFils2).empty());
}

// A split refused after the cancellations moved (the course collides on the weeks it keeps)
// is undone whole: no copy, every cancellation back on the course.
TEST_F(FractionnerEssai, ARefusedSplitLeavesTheCancellationsOnTheCourse) {
  TAnnulationsInstallees installees(contexte, base);
  const std::uint32_t cours = CreerCours(Modele(3, 2));
  installees.Genants.push_back(CreerCours(Modele(3, 2)));  // placed in the way of the course
  const TDH annulees = TDH::Intervalle(5, 5) | TDH::Intervalle(30, 30);
  (void)installees.Absences.AnnulerCours(cours, 7, annulees);
  const std::uint32_t nombre = NombreCours();

  EXPECT_NE(FractionnerCours(Edt(), cours, TDH::Intervalle(1, 26)), 0u);
  EXPECT_EQ(NombreCours(), nombre);
  EXPECT_EQ(installees.Absences.Annulations(cours).size(), 1u);
  EXPECT_EQ(installees.Absences.Domaine(cours, 7), annulees);
  EXPECT_EQ(installees.Absences.Annulations(0).size(), 1u);
}

// Re-applying the alternations on weeks W of a calendar: a course of the calendar with an
// automatic alternation whose weeks meet W gets its computed alternation on W (also when it
// has weeks outside W); a course without it is left, unless every course is asked; a course
// of another calendar or whose weeks miss W is left.
TEST_F(FractionnerEssai, ReapplyingAlternationsGivesTheComputedOneToTheAutomaticCoursesOnTheWeeks) {
  const std::uint32_t alternance2 = AjouterNombre(GenreAlternanceEssai, 2);
  const TDH w = TDH::Intervalle(1, 26);
  // Every course has alternation 2, which is not the one computed for it (the fixture's
  // computed alternation is the no-alternation article).
  const auto creer = [&](const TDH& potentiel, std::uint8_t automatique, std::uint32_t calendrier) {
    TypeCours m = Modele();
    m.Alternance = alternance2;
    m.DomainePotentiel = potentiel;
    m.DomaineCours = potentiel;
    const std::uint32_t c = CreerCours(m);
    TypeCours e = Lire(c);  // working fields, written straight
    e.AlternanceAutomatique = automatique;
    e.Calendrier = calendrier;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &e));
    return c;
  };
  const std::uint32_t dedans = creer(w, 1, 0);
  const std::uint32_t aCheval = creer(TDH::AnneeEntiere(), 1, 0);
  const std::uint32_t manuelle = creer(w, 0, 0);
  const std::uint32_t dehors = creer(TDH::Intervalle(27, 52), 1, 0);
  TypeCalendrier calendrier;  // a calendar of its own, its periods the whole year
  EcrireTexteCourt(&calendrier.Libelle, 25, "Autre");
  calendrier.Rang = 1;
  const std::uint32_t autre = Ajouter(GenreCalendrier, &calendrier);
  calendriers.Periodes[autre] = TDH::AnneeEntiere();
  const std::uint32_t autreCalendrier = creer(w, 1, autre);
  ASSERT_EQ(TCours::CalculerAlternance(base, Lire(dedans), {}), vide);

  TCoursSurDomaine::ReappliquerAlternances(base, w, 0, false);
  EXPECT_EQ(Lire(dedans).Alternance, vide);
  EXPECT_EQ(Lire(aCheval).Alternance, vide);
  for (std::uint32_t laisse : {manuelle, dehors, autreCalendrier}) EXPECT_EQ(Lire(laisse).Alternance, alternance2);

  TCoursSurDomaine::ReappliquerAlternances(base, w, 0, true);
  EXPECT_EQ(Lire(manuelle).Alternance, vide);
  for (std::uint32_t laisse : {dehors, autreCalendrier}) EXPECT_EQ(Lire(laisse).Alternance, alternance2);
}

}  // namespace
