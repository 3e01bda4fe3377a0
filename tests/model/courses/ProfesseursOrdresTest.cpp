// Teacher orders and procedures: the creation with its checks and defaults, the deletion and
// its thirty steps in order (all or nothing, checking only leaving the base as it was), the
// deletion of the empty teacher, the re-initialisation of constraints, the limits held to the
// grid and the field orders refused on the empty teacher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxCascadesProfesseurs.h"
#include "model/GenresEssai.h"
#include "model/OutilsGrille.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRequetes.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/courses/ProfesseursCascades.h"
#include "model/establishment/Statuts.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/timetable/Disponibilite.h"
#include "netbase/ControleBase.h"

namespace brevanor::test {

namespace {

// Every record of every table of the base, by table name.
using TPfoInstantane = std::map<std::string, std::vector<std::vector<std::uint8_t>>>;
TPfoInstantane pfoInstantane(TNetBase* base) {
  TPfoInstantane tout;
  for (const TGenreTable* g : GenresEnregistres()) {
    TNetGenre* t = TableDuGenre(base, g->Nom);
    if (t == nullptr || t->Curseur() == nullptr) continue;
    auto& lignes = tout[g->Nom];
    for (std::uint32_t n : NumerosSelonIndex(t, 0)) {
      std::vector<std::uint8_t> octets(g->TailleMemoire);
      (void)TypeQo::LireArticle(t->Curseur(), n, octets.data());
      lignes.push_back(octets);
    }
  }
  return tout;
}


}  // namespace

class ProfesseursOrdres : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    grille.Valeur = GrilleEssai(60, 10, {0, 1, 2, 3, 4});
    grille.Valeur.JourConcerneParDemiPension[1] = true;
    grille.Valeur.JourConcerneParDemiPension[3] = true;
    ServicesParametres(contexte, 0).Grille = &grille;
    InstallerCascadesProfesseurs(contexte, 0, &cascades);
    for (const auto& [genre, classe] : std::vector<std::pair<const TGenreTable*, const char*>>{
             {&GenreStatut, "TOrdreCreerStatutsParDefaut"},
             {&GenreDiscipline, "TOrdreCreerDisciplinesParDefaut"},
             {&GenreMatiere, "TOrdreCreerMatieresParDefaut"},
             {&GenreTableProfesseur, "TOrdreCreerProfesseursParDefaut"}}) {
      TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(*genre, classe, Table(*genre), 0));
      ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{})) << classe;
    }
    vide = TAccesProfesseurs::NumeroVide(base);
    ASSERT_NE(vide, 0u);
  }
  void TearDown() override {
    InstallerCascadesProfesseurs(contexte, 0, nullptr);
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseGenresEssai::TearDown();
  }
  std::uint32_t Nouveau(const std::string& nom, const std::string& prenom = {}) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerProfesseur(base, nom, prenom, false, &r)) << Codes(r);
    Liberer(r);
    return TAccesProfesseurs::NumeroCourant(base);
  }
  TypeProfesseur Lu(std::uint32_t n) {
    TypeProfesseur p;
    EXPECT_TRUE(TAccesProfesseurs::LireArticle(base, n, p)) << n;
    return p;
  }
  void Courant(std::uint32_t n) { ASSERT_TRUE(TAccesProfesseurs::Table(base)->AllerA(n)); }
  // A class straight in its table, with its main teachers.
  std::uint32_t Classe(const std::string& nom, std::uint32_t principal, std::uint32_t second) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, 16, nom);
    c.ProfPrincipal = principal;
    c.ProfPrincipal2 = second;
    return Ajouter(GenreTableClasse, &c);
  }
  TypeClasse LueClasse(std::uint32_t n) {
    TypeClasse c;
    EXPECT_TRUE(TypeQo::LireArticle(TAccesClasses::Table(base)->Curseur(), n, &c));
    return c;
  }
  std::uint32_t Disponibilite(std::uint32_t professeur) {
    TypeDisponibilite d;
    d.GenreArticle = GA_Professeur;
    d.NumeroArticle = professeur;
    d.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
    d.PlaceDebut = 1;
    d.PlaceFin = 3;
    return Ajouter(GenreDisponibilite, &d);
  }

  TGrilleFixe grille;
  TFaussesCascadesProfesseurs cascades;
  std::uint32_t vide = 0;
};

// A name and first name that differ only by case are refused (37, the teacher found) and the
// current teacher stays; a new teacher has one occurrence, the default definitive status, the
// grid's half-board days and the empty teacher's availabilities; the not-designated teacher
// 30000 occurrences and none copied.
TEST_F(ProfesseursOrdres, CreationChecksTheNameAndTakesTheDefaults) {
  Disponibilite(vide);
  const std::uint32_t dupont = Nouveau("Dupont", "Jean");
  const std::uint32_t autre = Nouveau("Martin");
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerProfesseur(base, "DUPONT", "jean", false, &r), r), (TTroisCodes{ModuleProfesseur, 37, dupont}));
  EXPECT_EQ(TAccesProfesseurs::NumeroCourant(base), autre);
  const TypeProfesseur p = Lu(dupont);
  EXPECT_EQ(p.NombreDOccurences, 1u);
  EXPECT_EQ(p.Statut, NumeroStatutDefinitifParDefaut(base));
  EXPECT_EQ(p.JoursConcernesDemiPension, 0b1010u);
  EXPECT_EQ(DisponibilitesDeArticle(base, GA_Professeur, dupont, TypeDomaineHebdomadaire::AnneeEntiere()).size(), 1u);
  const std::uint32_t nonDesigne = TAccesProfesseurs::NumeroNonDesigne(base);
  EXPECT_EQ(Lu(nonDesigne).NombreDOccurences, 30000u);
  EXPECT_TRUE(DisponibilitesDeArticle(base, GA_Professeur, nonDesigne, TypeDomaineHebdomadaire::AnneeEntiere()).empty());
  // Checking only creates nothing.
  EXPECT_TRUE(CreerProfesseur(base, "Nouveau", "", false, &r, 1)) << Codes(r);
  EXPECT_FALSE(TAccesProfesseurs::ChercherNomPrenom(base, "Nouveau", ""));
}

// The thirty steps run in their order, each in the deletion's mode, on records that name the
// teacher; a main teacher of a class leaves it the empty teacher; checking only leaves every
// record as it was and skips the violations.
TEST_F(ProfesseursOrdres, DeletionRunsItsStepsInOrderAndChecksOnlyInModeOne) {
  namespace E = EtapeProfesseur;
  const std::vector<std::string_view> etapes{
      E::Absences, E::IndisponibilitesConseil, E::AlignementsMatiere, E::RelationsNiveau, E::RelationsMatiere,
      E::Incompatibles, E::RemplacantsMatiere, E::ServiceRepartCours, E::ServicesPrevisionnels,
      E::ServicesRepartition, E::ServicesRepartitionInitial, E::DisponibilitesRencontre, E::Rencontres,
      E::SessionsProfSalle, E::Violations, E::Courriers, E::SMS, E::PolesDisciplinaires, E::Coordinateurs};
  for (std::size_t i = 0; i < etapes.size(); ++i) cascades.Listes[std::string(etapes[i])] = {100 + static_cast<std::uint32_t>(i)};
  const std::uint32_t prof = Nouveau("Durand");
  const std::uint32_t classe = Classe("6A", prof, prof);
  const std::uint32_t dispo = Disponibilite(prof);
  const TPfoInstantane avant = pfoInstantane(base);
  TResultatParCode* r = nullptr;
  Courant(prof);
  EXPECT_TRUE(SupprimerProfesseur(base, false, &r, 1)) << Codes(r);
  EXPECT_EQ(pfoInstantane(base), avant);
  std::vector<std::string> attendues;
  for (std::string_view e : etapes)
    if (e != E::Violations) attendues.emplace_back(e);
  EXPECT_EQ(cascades.Etapes(), attendues);
  EXPECT_EQ(cascades.Appels[0], std::string(E::Absences) + " " + std::to_string(prof) + " 1 100");

  cascades.Appels.clear();
  Courant(prof);
  EXPECT_TRUE(SupprimerProfesseur(base, false, &r)) << Codes(r);
  EXPECT_FALSE(TAccesProfesseurs::Existe(base, prof));
  attendues.clear();
  for (std::string_view e : etapes) attendues.emplace_back(e);
  EXPECT_EQ(cascades.Etapes(), attendues);
  EXPECT_EQ(LueClasse(classe).ProfPrincipal, vide);
  EXPECT_NE(LueClasse(classe).ProfPrincipal2, prof);  // the class's own rule moves it up
  EXPECT_FALSE(TableDisponibilite(base)->Existe(dispo));
}

// A refusal at the twelfth step (the teacher-subject relations) gives (73, 9, the teacher)
// with the step's result under it, and the steps done before it are undone with the rest.
TEST_F(ProfesseursOrdres, ARefusedStepUndoesTheWholeDeletion) {
  cascades.Listes[std::string(EtapeProfesseur::Absences)] = {7};
  cascades.Listes[std::string(EtapeProfesseur::RelationsMatiere)] = {8};
  cascades.Refus[std::string(EtapeProfesseur::RelationsMatiere)] = 4;
  const std::uint32_t prof = Nouveau("Durand");
  const std::uint32_t classe = Classe("6A", prof, 0);
  Disponibilite(prof);
  const TPfoInstantane avant = pfoInstantane(base);
  TResultatParCode* r = nullptr;
  Courant(prof);
  EXPECT_FALSE(SupprimerProfesseur(base, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleProfesseur, 9, prof}));
  EXPECT_EQ(SousCodes(r), (std::vector<TTroisCodes>{{ModuleProfesseur, 4, prof}}));
  Liberer(r);
  EXPECT_EQ(pfoInstantane(base), avant);
  EXPECT_EQ(LueClasse(classe).ProfPrincipal, prof);
}

// The empty teacher: unforced 38; forced, still 38 while a class or a pole would be given it;
// unused, it goes. An array holding it deletes the others and reports its refusal.
TEST_F(ProfesseursOrdres, TheEmptyTeacherIsDeletedOnlyForcedAndUnused) {
  const std::uint32_t classe = Classe("6A", vide, 0);
  TResultatParCode* r = nullptr;
  Courant(vide);
  EXPECT_EQ(CodesApresAppel(SupprimerProfesseur(base, false, &r), r), (TTroisCodes{ModuleProfesseur, 38, vide}));
  Courant(vide);
  EXPECT_EQ(CodesApresAppel(SupprimerProfesseur(base, true, &r), r), (TTroisCodes{ModuleProfesseur, 38, vide}));
  EXPECT_EQ(LueClasse(classe).ProfPrincipal, vide);
  const std::uint32_t a = Nouveau("Alain"), b = Nouveau("Bruno");
  EXPECT_FALSE(SupprimerTableauDeProfesseurs(base, {a, vide, b}, &r));
  EXPECT_EQ(SousCodes(r), (std::vector<TTroisCodes>{{ModuleProfesseur, 38, vide}}));
  Liberer(r);
  EXPECT_FALSE(TAccesProfesseurs::Existe(base, a));
  EXPECT_FALSE(TAccesProfesseurs::Existe(base, b));
  cascades.Listes[std::string(EtapeProfesseur::Coordinateurs)] = {3};
  TypeClasse c = LueClasse(classe);
  c.ProfPrincipal = 0;
  ASSERT_EQ(TAccesClasses::Table(base)->Modifier(classe, &c), nullptr);
  Courant(vide);
  EXPECT_EQ(CodesApresAppel(SupprimerProfesseur(base, true, &r), r), (TTroisCodes{ModuleProfesseur, 38, vide}));
  cascades.Listes.clear();
  Courant(vide);
  EXPECT_TRUE(SupprimerProfesseur(base, true, &r)) << Codes(r);
  EXPECT_EQ(TAccesProfesseurs::NumeroVide(base), 0u);
  // Deleting every teacher brings the default teachers back.
  EXPECT_TRUE(SupprimerTousLesProfesseurs(base, &r)) << Codes(r);
  EXPECT_NE(TAccesProfesseurs::NumeroVide(base), 0u);
  EXPECT_NE(TAccesProfesseurs::NumeroNonDesigne(base), 0u);
  EXPECT_EQ(TAccesProfesseurs::Nombre(base), 2u);
}

// Re-initialising three teachers whose second (the empty teacher, refused by every field
// order) fails the first step: the first and third are updated in every step, the second takes
// part in no later step (one failure only).
TEST_F(ProfesseursOrdres, ReInitialisationLeavesATeacherThatFailedOutOfTheLaterSteps) {
  const std::uint32_t a = Nouveau("Alain"), b = Nouveau("Bruno");
  for (std::uint32_t n : {a, b}) {
    TypeProfesseur p = Lu(n);
    p.MaxHeuresParJour = 5;
    p.JoursLibresGarantis = 2;
    p.MaxMatinsTravailles = 3;
    p.TravailEnDemiJournee = 1;
    p.HeuresEcourteesApresMidi = 7;
    p.QuotiteService = 0.5;
    ASSERT_EQ(TAccesProfesseurs::Table(base)->Modifier(n, &p), nullptr);
  }
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(ReInitialiserContraintesTableauProfesseurs(base, {a, vide, b}, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleProfesseur, 4, NumeroAucun}));
  EXPECT_EQ(SousCodes(r).size(), 1u);
  Liberer(r);
  for (std::uint32_t n : {a, b}) {
    const TypeProfesseur p = Lu(n);
    EXPECT_EQ(p.MaxHeuresParJour, 0u);
    EXPECT_EQ(p.JoursLibresGarantis, 0u);
    EXPECT_EQ(p.MaxMatinsTravailles, ProfesseurSansMaximumDemiJournees);
    EXPECT_EQ(p.TravailEnDemiJournee, 0u);
    EXPECT_EQ(p.HeuresEcourteesApresMidi, grille.Valeur.PasParHeure);
    EXPECT_EQ(p.QuotiteService, 0.5);  // service quotas are left as they are
  }
}

// The limits, compared unsigned against the grid of the order's base (10 steps a day, 5 days).
TEST_F(ProfesseursOrdres, LimitsAreHeldToTheGridAndToEachOther) {
  struct TCas {
    const char* Ordre;
    const char* Parametre;
    std::uint32_t Jour, Matin, ApresMidi, Valeur;
    std::uint32_t TypeProfesseur::*Champ;
    std::uint32_t Attendu;
  };
  using P = TypeProfesseur;
  const TCas cas[] = {
      {"TOrdreModifierMaxHeuresParJourProfesseur", "MaxHeuresParJour", 0, 8, 0, 6, &P::MaxHeuresMatin, 6},
      {"TOrdreModifierMaxHeuresParJourProfesseur", "MaxHeuresParJour", 0, 8, 0, 6, &P::MaxHeuresApresMidi, 0},
      {"TOrdreModifierMaxHeuresParJourProfesseur", "MaxHeuresParJour", 0, 8, 0, 6, &P::MaxHeuresParJour, 6},
      {"TOrdreModifierMaxHeuresMatinProfesseur", "MaxHeuresMatin", 6, 0, 0, 9, &P::MaxHeuresMatin, 6},
      {"TOrdreModifierMaxHeuresMatinProfesseur", "MaxHeuresMatin", 0, 0, 0, 9, &P::MaxHeuresMatin, 9},
      {"TOrdreModifierMaxHeuresApresMidiProfesseur", "MaxHeuresApresMidi", 6, 0, 0, 7, &P::MaxHeuresApresMidi, 6},
      {"TOrdreModifierHeuresEcourteesMatinProfesseur", "HeuresEcourteesMatin", 0, 0, 0, 10, &P::HeuresEcourteesMatin, 9},
      {"TOrdreModifierHeuresEcourteesApresMidiProfesseur", "HeuresEcourteesApresMidi", 0, 0, 0, 9, &P::HeuresEcourteesApresMidi, 9},
      {"TOrdreModifierJoursEcourtesApresMidiProfesseur", "JoursEcourtesApresMidi", 0, 0, 0, 9, &P::JoursEcourtesApresMidi, 5},
      {"TOrdreModifierJoursEcourtesMatinProfesseur", "JoursEcourtesMatin", 0, 0, 0, 4, &P::JoursEcourtesMatin, 4},
  };
  const std::uint32_t n = Nouveau("Dupont");
  for (const TCas& c : cas) {
    TypeProfesseur p = Lu(n);
    p.MaxHeuresParJour = c.Jour;
    p.MaxHeuresMatin = c.Matin;
    p.MaxHeuresApresMidi = c.ApresMidi;
    ASSERT_EQ(TAccesProfesseurs::Table(base)->Modifier(n, &p), nullptr);
    const TParametreOrdre valeur[] = {{c.Parametre, c.Valeur}};
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierProfesseurNumero(base, n, c.Ordre, valeur, &r)) << c.Ordre << " " << Codes(r);
    Liberer(r);
    EXPECT_EQ(Lu(n).*c.Champ, c.Attendu) << c.Ordre << " " << c.Valeur;
  }
}

// Any field order on the empty teacher gives 8, checking only too; a missing teacher by
// number 3; renaming a teacher to its own name passes.
TEST_F(ProfesseursOrdres, FieldOrdersRefuseTheEmptyTeacher) {
  struct TCas {
    const char* Ordre;
    TParametreOrdre Valeur;
  };
  const TCas cas[] = {
      {"TOrdreModifierMaxHeuresParJourProfesseur", {"MaxHeuresParJour", 3u}},
      {"TOrdreModifierNomProfesseur", {"Nom", std::string_view("X")}},
      {"TOrdreModifierInfosProfesseur", {"Infos", std::string_view("X")}},
      {"TOrdreModifierJoursLibresGarantisProfesseur", {"JoursLibresGarantis", 1u}},
      {"TOrdreModifierNumeroInseeProfesseur", {"Insee", std::string_view("1")}},
  };
  TResultatParCode* r = nullptr;
  for (const TCas& c : cas)
    for (std::uint8_t mode : {0, 1})
      EXPECT_EQ(CodesApresAppel(ModifierProfesseurNumero(base, vide, c.Ordre, {&c.Valeur, 1}, &r, mode), r),
                (TTroisCodes{ModuleProfesseur, 8, vide}))
          << c.Ordre << " " << int(mode);
  const TParametreOrdre trois[] = {{"MaxHeuresParJour", 3u}};
  EXPECT_EQ(CodesApresAppel(ModifierProfesseurNumero(base, 999, "TOrdreModifierMaxHeuresParJourProfesseur", trois, &r), r),
            (TTroisCodes{ModuleProfesseur, 3, 999}));
  const std::uint32_t n = Nouveau("Dupont", "Jean");
  const TParametreOrdre nom[] = {{"Nom", std::string_view("Dupont")}};
  EXPECT_TRUE(ModifierProfesseurNumero(base, n, "TOrdreModifierNomProfesseur", nom, &r)) << Codes(r);
  // The remaining duration is written straight, without an order.
  Courant(n);
  EcrireDureeRestanteProfesseurCourant(base, 0.25);
  EXPECT_EQ(Lu(n).DureeRestante, 0.25);
}

}  // namespace brevanor::test

namespace brevanor::test {

// The named procedures reach their field orders in each shape: a text cut to the field's width
// before the order, teacher N changed with the current teacher kept, an array clamped as its
// unit order is; a missing N gives (73, 3, N) and a missing status 11, each answering false.
TEST_F(ProfesseursOrdres, NamedProceduresRunTheirFieldOrdersInEachShape) {
  const std::uint32_t n = Nouveau("Alain"), m = Nouveau("Bruno");  // half-board days 0b1010
  struct TCas {
    const char* Nom;
    std::function<bool(TResultatParCode**)> Appel;
    TTroisCodes Attendu;  // of a refusal
    std::function<bool()> Effet;
  };
  const std::string long50(50, 'x');
  const TCas cas[] = {
      {"texte", [&](TResultatParCode** r) { return ModifierInfosProfesseur(base, long50, r); }, {},
       [&] {
         const TypeProfesseur p = Lu(n);
         return LireTexteCourt(&p.Infos) == std::string(40, 'x');
       }},
      {"numero", [&](TResultatParCode** r) { return ModifierRemplacantPotentielProfesseurNumero(base, m, true, r); }, {},
       [&] { return Lu(m).RemplacantPotentiel == 1 && Lu(n).RemplacantPotentiel == 0; }},
      {"tableau",
       [&](TResultatParCode** r) { return ModifierJoursEcourtesMatinTableauProfesseurs(base, {n, m}, 9, r); }, {},
       [&] { return Lu(n).JoursEcourtesMatin == 5 && Lu(m).JoursEcourtesMatin == 5; }},
      {"demi-pension",
       [&](TResultatParCode** r) { return ModifierJoursConcernesDemiPensionTableauProfesseurs(base, {n, m}, 0x11, r); },
       {}, [&] { return Lu(n).JoursConcernesDemiPension == 0x11 && Lu(m).JoursConcernesDemiPension == 0x11; }},
      {"ajout",
       [&](TResultatParCode** r) {
         return AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs(base, {m}, 0x04, true, r);
       },
       {}, [&] { return Lu(n).JoursConcernesDemiPension == 0x11 && Lu(m).JoursConcernesDemiPension == 0x15; }},
      {"absent", [&](TResultatParCode** r) { return ModifierMaxHeuresParJourProfesseurNumero(base, 999, 3, r); },
       {ModuleProfesseur, 3, 999}, [&] { return Lu(n).MaxHeuresParJour == 0; }},
      {"statut", [&](TResultatParCode** r) { return ModifierStatutProfesseur(base, 4242, r); },
       {ModuleProfesseur, 11, 4242}, [] { return true; }},
  };
  for (const TCas& c : cas) {
    Courant(n);
    TResultatParCode* r = nullptr;
    const bool fait = c.Appel(&r);
    EXPECT_EQ(CodesApresAppel(fait, r), c.Attendu) << c.Nom;
    EXPECT_EQ(fait, c.Attendu == TTroisCodes{}) << c.Nom;
    EXPECT_EQ(TAccesProfesseurs::NumeroCourant(base), n) << c.Nom;
    EXPECT_TRUE(c.Effet()) << c.Nom;
  }
}

// The half-board day set is no published parameter: it travels as the one byte after the
// inherited request part (two requests that differ only by the set differ only by their last
// byte), and the order read back from those bytes uses them all and holds the set again.
TEST_F(ProfesseursOrdres, HalfBoardDaySetTravelsAsOneByteAfterTheRequest) {
  const std::uint32_t a = Nouveau("Alain"), b = Nouveau("Bruno");
  struct TCas {
    const char* Ordre;
    bool Tableau;
    bool Ajout;  // the published parameter of the adding orders
  };
  const TCas cas[] = {
      {"TOrdreModifierJoursConcernesDemiPensionProfesseur", false, false},
      {"TOrdreModifierJoursConcernesDemiPensionTableauProfesseurs", true, false},
      {"TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionProfesseur", false, true},
      {"TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs", true, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Ordre);
    Courant(a);
    auto tableau = CreerPossede<TArrayOfNumero>();
    (void)tableau->Ajouter(a);
    (void)tableau->Ajouter(b);
    const auto ordre = [&](std::uint32_t jours) {
      TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreTableProfesseur, c.Ordre, Table(GenreTableProfesseur), 0,
                                                      c.Tableau ? tableau.get() : nullptr));
      o->SetCardinal(0, jours);
      if (std::string_view(c.Ordre).starts_with("TOrdreAjouter")) o->SetBooleen(1, c.Ajout);
      return o;
    };
    const std::vector<std::uint8_t> octets = OctetsRequete(contexte, ordre(0b10101).get());
    const std::vector<std::uint8_t> autres = OctetsRequete(contexte, ordre(0b00110).get());
    ASSERT_EQ(octets.size(), autres.size());
    ASSERT_FALSE(octets.empty());
    EXPECT_EQ(octets.back(), 0b10101);
    EXPECT_EQ(autres.back(), 0b00110);
    EXPECT_TRUE(std::equal(octets.begin(), octets.end() - 1, autres.begin()));
    bool toutLu = false;
    TPossede<TOrdreDBReseauModal> lu = RelireRequete(contexte, c.Ordre, octets, &toutLu);
    EXPECT_TRUE(toutLu);
    EXPECT_EQ(lu->GetCardinal(0), 0b10101u);
    if (c.Ajout) {
      EXPECT_TRUE(lu->GetBooleen(1));
    }
  }
  // Cut before its last byte, the request is a read error.
  TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreTableProfesseur, cas[0].Ordre, Table(GenreTableProfesseur), 0));
  std::vector<std::uint8_t> court = OctetsRequete(contexte, o.get());
  court.pop_back();
  EXPECT_ANY_THROW((void)RelireRequete(contexte, cas[0].Ordre, court));
}

// The half-board days of an array of teachers: added as a union, taken away as a difference
// (days the teacher does not have leave the field as it was).
TEST_F(ProfesseursOrdres, HalfBoardDaysAreAddedOrTakenAway) {
  const std::uint32_t a = Nouveau("Alain"), b = Nouveau("Bruno");  // the grid's days 1 and 3
  struct TCas {
    std::uint32_t Jours;
    bool Ajout;
    std::uint32_t Attendu;
  };
  for (const TCas& c : {TCas{0b0100, false, 0b1010}, TCas{0b0101, true, 0b1111}, TCas{0b0011, false, 0b1100}}) {
    const TParametreOrdre valeurs[] = {{"JoursConcernesDemiPension", c.Jours}, {"Ajout", c.Ajout}};
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierTableauProfesseurs(base, "TOrdreAjouterOuRetirerJoursDansJoursConcernesDemiPensionTableauProfesseurs",
                                           {a, b}, valeurs, &r))
        << Codes(r);
    EXPECT_EQ(Lu(a).JoursConcernesDemiPension, c.Attendu);
    EXPECT_EQ(Lu(b).JoursConcernesDemiPension, c.Attendu);
  }
}

}  // namespace brevanor::test

namespace brevanor::test {

// A teacher's new discipline: once written, its service distributions are reset and those it
// was the initial teacher of take the discipline; checking only runs neither; a refusal there
// keeps the former discipline (73, 4, the teacher).
TEST_F(ProfesseursOrdres, ADisciplineChangeIsFollowedByTheServiceDistributions) {
  namespace E = EtapeProfesseur;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerDiscipline(base, "MATH", &r)) << Codes(r);
  const std::uint32_t maths = TypeQo::ArticleCourant(TDiscipline::Table(base)->Curseur());
  const std::uint32_t n = Nouveau("Dupont");
  const std::uint32_t avant = Lu(n).Discipline;
  cascades.Listes[std::string(E::ServicesAReinitialiser)] = {5};
  cascades.Listes[std::string(E::ServicesSuivantDiscipline)] = {6};
  const TParametreOrdre valeur[] = {{"NumeroDiscipline", maths}};
  EXPECT_TRUE(ModifierProfesseurNumero(base, n, "TOrdreModifierDisciplineProfesseur", valeur, &r, 1)) << Codes(r);
  EXPECT_TRUE(cascades.Appels.empty());
  EXPECT_TRUE(ModifierProfesseurNumero(base, n, "TOrdreModifierDisciplineProfesseur", valeur, &r)) << Codes(r);
  EXPECT_EQ(Lu(n).Discipline, maths);
  const std::string prof = " " + std::to_string(n) + " 0 =";
  EXPECT_EQ(cascades.Appels, (std::vector<std::string>{std::string(E::ServicesAReinitialiser) + prof + "0 5",
                                                       std::string(E::ServicesSuivantDiscipline) + prof +
                                                           std::to_string(maths) + " 6"}));
  cascades.Refus[std::string(E::ServicesSuivantDiscipline)] = 4;
  const TParametreOrdre retour[] = {{"NumeroDiscipline", avant}};
  EXPECT_EQ(CodesApresAppel(ModifierProfesseurNumero(base, n, "TOrdreModifierDisciplineProfesseur", retour, &r), r),
            (TTroisCodes{ModuleProfesseur, 4, n}));
  EXPECT_EQ(Lu(n).Discipline, maths);
}

}  // namespace brevanor::test

namespace brevanor::test {

// With the kind's own wiring, the steps of kinds the base does not hold name nothing and the
// deletion goes through.
TEST_F(ProfesseursOrdres, TheKindsWiringLetsADeletionThroughWhenTheBaseHoldsNoneOfTheKindsNotBuilt) {
  InstallerCascadesProfesseurs(contexte, 0, nullptr);
  CablerCascadesProfesseurs(base);
  ASSERT_NE(CascadesDesProfesseurs(contexte, 0), nullptr);
  EXPECT_TRUE(CascadesDesProfesseurs(contexte, 0)->Liste(EtapeProfesseur::Absences, vide).empty());
  const std::uint32_t n = Nouveau("Dupont");
  TResultatParCode* r = nullptr;
  Courant(n);
  EXPECT_TRUE(SupprimerProfesseur(base, false, &r)) << Codes(r);
  EXPECT_FALSE(TAccesProfesseurs::Existe(base, n));
}

}  // namespace brevanor::test

namespace brevanor::test {

// A teacher's half-board days and day maximum changed after the base was written are journaled
// and replay to the same values when the base is read again.
TEST_F(ProfesseursOrdres, JournaledFieldChangesReplay) {
  const std::uint32_t a = Nouveau("Alain");
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->Controle()->SetEcritureImmediate(true);
  TResultatParCode* r = nullptr;
  const TParametreOrdre jours[] = {{"JoursConcernesDemiPension", 0b0010u}};
  ASSERT_TRUE(ModifierProfesseurNumero(base, a, "TOrdreModifierJoursConcernesDemiPensionProfesseur", jours, &r))
      << Codes(r);
  const TParametreOrdre maximum[] = {{"MaxHeuresParJour", 4u}};
  ASSERT_TRUE(ModifierProfesseurNumero(base, a, "TOrdreModifierMaxHeuresParJourProfesseur", maximum, &r)) << Codes(r);
  const TypeProfesseur attendu = Lu(a);
  ASSERT_EQ(attendu.JoursConcernesDemiPension, 0b0010u);
  TResultat* lu = Relire();
  EXPECT_EQ(lu, nullptr) << TexteResultat(lu);
  Liberer(lu);
  EXPECT_EQ(Lu(a).JoursConcernesDemiPension, 0b0010u);
  EXPECT_EQ(Lu(a).MaxHeuresParJour, attendu.MaxHeuresParJour);
}

}  // namespace brevanor::test

namespace brevanor::test {

// The five reference field orders answer (73, 11, the value) when the value names no record,
// before the target is looked at (the empty teacher too, also when checking only); zero names
// no discipline, status or subject, and stands for none as a civility or an outside
// establishment; an existing record is written.
TEST_F(ProfesseursOrdres, AReferenceNamingNothingAnswersItsValue) {
  const std::uint32_t a = Nouveau("Alain");
  const std::uint32_t statut = NumeroStatutDefinitifParDefaut(base);
  struct TCas {
    const char* Ordre;
    const char* Parametre;
    std::uint32_t Valeur;
    bool Admis;
  };
  const TCas cas[] = {
      {"TOrdreModifierCiviliteProfesseur", "NumeroCivilite", 999, false},
      {"TOrdreModifierCiviliteProfesseur", "NumeroCivilite", 0, true},
      {"TOrdreModifierDisciplineProfesseur", "NumeroDiscipline", 4242, false},
      {"TOrdreModifierDisciplineProfesseur", "NumeroDiscipline", 0, false},
      {"TOrdreModifierStatutProfesseur", "NumeroStatut", 0, false},
      {"TOrdreModifierStatutProfesseur", "NumeroStatut", statut, true},
      {"TOrdreModifierEtablissementVSProfesseur", "NumeroEtablissementVS", 77, false},
      {"TOrdreModifierEtablissementVSProfesseur", "NumeroEtablissementVS", 0, true},
      {"TOrdreModifierMatierePrefProfesseur", "NumeroMatiere", 555, false},
      {"TOrdreModifierMatierePrefProfesseur", "NumeroMatiere", 0, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.Ordre) + " " + std::to_string(c.Valeur));
    const TParametreOrdre valeur[] = {{c.Parametre, c.Valeur}};
    const TTroisCodes refus{ModuleProfesseur, 11, c.Valeur};
    for (std::uint8_t mode : {1, 0}) {
      TResultatParCode* r = nullptr;
      EXPECT_EQ(ModifierProfesseurNumero(base, a, c.Ordre, valeur, &r, mode), c.Admis);
      EXPECT_EQ(Codes(r), c.Admis ? TTroisCodes{} : refus) << int(mode);
      Liberer(r);
      r = nullptr;
      EXPECT_FALSE(ModifierProfesseurNumero(base, vide, c.Ordre, valeur, &r, mode));
      EXPECT_EQ(Codes(r), c.Admis ? (TTroisCodes{ModuleProfesseur, 8, vide}) : refus) << int(mode);
      Liberer(r);
    }
  }
  EXPECT_EQ(Lu(a).Statut, statut);
  EXPECT_EQ(Lu(a).Civilite, 0u);
  EXPECT_EQ(Lu(a).EtablissementVS, 0u);
}

}  // namespace brevanor::test

namespace brevanor::test {

// A teacher's flags are published as Booleans and its dates as dates and times, in the unit and
// the array orders alike; each travels as its type (read back whole, the same value) and the
// procedures write them.
TEST_F(ProfesseursOrdres, FlagsAndDatesTravelInTheirOwnTypes) {
  const std::uint32_t a = Nouveau("Alain");
  struct TCas {
    const char* Ordre;
    const char* Type;
  };
  const TCas cas[] = {
      {"TOrdreModifierTravailEnDemiJourneeProfesseur", "BOOLEAN"},
      {"TOrdreModifierTravailEnDemiJourneeTableauProfesseurs", "BOOLEAN"},
      {"TOrdreModifierRemplacantPotentielProfesseur", "BOOLEAN"},
      {"TOrdreModifierAccepteSMSTableauProfesseurs", "BOOLEAN"},
      {"TOrdreModifierDateNaissanceProfesseur", "TDateTime"},
      {"TOrdreModifierDateEntreeEchelonTableauProfesseur", "TDateTime"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Ordre);
    Courant(a);
    auto tableau = CreerPossede<TArrayOfNumero>();
    (void)tableau->Ajouter(a);
    const bool enTableau = std::string_view(c.Ordre).find("Tableau") != std::string_view::npos;
    TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreTableProfesseur, c.Ordre, Table(GenreTableProfesseur), 0,
                                                    enTableau ? tableau.get() : nullptr));
    ASSERT_NE(o, nullptr);
    EXPECT_STREQ(o->Classe().ProprietesDeclarees()[0].nomDuType, c.Type);
    const bool date = std::string_view(c.Type) == "TDateTime";
    if (date) {
      o->SetDateHeure(0, 45321.75);
    } else {
      o->SetBooleen(0, true);
    }
    bool toutLu = false;
    TPossede<TOrdreDBReseauModal> lu = RelireRequete(contexte, c.Ordre, OctetsRequete(contexte, o.get()), &toutLu);
    EXPECT_TRUE(toutLu);
    if (date) {
      EXPECT_EQ(lu->GetDateHeure(0), 45321.75);
    } else {
      EXPECT_TRUE(lu->GetBooleen(0));
    }
    EXPECT_EQ(Codes(o->Executer()), TTroisCodes{});
  }
  const TypeProfesseur p = Lu(a);
  EXPECT_EQ(p.TravailEnDemiJournee, 1);
  EXPECT_EQ(p.RemplacantPotentiel, 1);
  EXPECT_EQ(p.AccepteSMS, 1);
  EXPECT_EQ(p.DateNaissance, 45321.75);
  EXPECT_EQ(p.DateEntreeEchelon, 45321.75);
  TResultatParCode* r = nullptr;
  Courant(a);
  EXPECT_TRUE(ModifierAccepteSMSProfesseur(base, false, &r)) << Codes(r);
  EXPECT_TRUE(ModifierDateNaissanceProfesseur(base, 40000.0, &r)) << Codes(r);
  EXPECT_TRUE(ModifierTravailEnDemiJourneeProfesseurNumero(base, a, false, &r)) << Codes(r);
  EXPECT_EQ(Lu(a).AccepteSMS, 0);
  EXPECT_EQ(Lu(a).DateNaissance, 40000.0);
  EXPECT_EQ(Lu(a).TravailEnDemiJournee, 0);
}

}  // namespace brevanor::test

namespace brevanor::test {

// A teacher's durations are published as stored durations in the unit and the array orders;
// each travels as its 8-byte number of days and is written as a duration; the procedures write
// them, and the preferred subject's order publishes its value as "NumeroMatiere".
TEST_F(ProfesseursOrdres, DurationsTravelAsStoredDurations) {
  const std::uint32_t a = Nouveau("Alain");
  struct TCas {
    const char* Ordre;
    double TypeProfesseur::* Champ;
  };
  const TCas cas[] = {
      {"TOrdreModifierQuotiteAnnuelleProfesseur", &TypeProfesseur::QuotiteAnnuelle},
      {"TOrdreModifierQuotiteServiceTableauProfesseurs", &TypeProfesseur::QuotiteService},
      {"TOrdreModifierMaxHeuresServicesProfesseur", &TypeProfesseur::MaxHeuresServices},
      {"TOrdreModifierDureeComplementaireServiceProfesseur", &TypeProfesseur::DureeComplementaireService},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Ordre);
    Courant(a);
    auto tableau = CreerPossede<TArrayOfNumero>();
    (void)tableau->Ajouter(a);
    const bool enTableau = std::string_view(c.Ordre).find("Tableau") != std::string_view::npos;
    TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreTableProfesseur, c.Ordre, Table(GenreTableProfesseur), 0,
                                                    enTableau ? tableau.get() : nullptr));
    ASSERT_NE(o, nullptr);
    EXPECT_STREQ(o->Classe().ProprietesDeclarees()[0].nomDuType, "TypeDureeStockee");
    o->SetDuree(0, TypeDureeStockee::VersStockee(TDuree(0.75)));
    bool toutLu = false;
    TPossede<TOrdreDBReseauModal> lu = RelireRequete(contexte, c.Ordre, OctetsRequete(contexte, o.get()), &toutLu);
    EXPECT_TRUE(toutLu);
    EXPECT_EQ(lu->GetDuree(0).Valeur, 0.75);
    EXPECT_EQ(Codes(o->Executer()), TTroisCodes{});
    EXPECT_EQ(Lu(a).*c.Champ, 0.75);
  }
  TResultatParCode* r = nullptr;
  Courant(a);
  EXPECT_TRUE(ModifierQuotiteAnnuelleProfesseur(base, 0.5, &r)) << Codes(r);
  EXPECT_TRUE(ModifierMaxHeuresServicesTableauProfesseurs(base, {a}, 0.25, &r)) << Codes(r);
  EXPECT_EQ(Lu(a).QuotiteAnnuelle, 0.5);
  EXPECT_EQ(Lu(a).MaxHeuresServices, 0.25);

  TPossede<TOrdreDBReseauModal> matiere(CreerOrdreGenre(GenreTableProfesseur, "TOrdreModifierMatierePrefProfesseur",
                                                        Table(GenreTableProfesseur), 0));
  ASSERT_NE(matiere, nullptr);
  EXPECT_STREQ(matiere->Classe().ProprietesDeclarees()[0].nom, "NumeroMatiere");
}

}  // namespace brevanor::test
