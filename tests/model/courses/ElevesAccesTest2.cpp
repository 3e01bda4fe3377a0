// Students read field by field as texts, their schooling dates against the school year, the
// defaults of a fresh record, the resources they are linked to, the walks (by index, by the
// current record of a referenced table, by guardian), the visitors other kinds use, and the
// students of an establishment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/TableauIndices.h"
#include "kernel/Traduire.h"
#include "model/FauxServicesClasses.h"
#include "model/OutilsEleves.h"
#include "model/OutilsGrille.h"
#include "model/OutilsRelations.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Mef.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "platform/Dates.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TLiens = std::vector<std::pair<std::uint8_t, std::uint32_t>>;

// The texts of the kinds not built yet: a letter and the number, a department code by town.
class TFaussesReferencesEleves : public eleve::IReferencesEleves {
 public:
  // Departments by town number. A town that isn't in the map reads as an empty code, so a test
  // fills in just the towns whose label should carry one.
  std::map<std::uint32_t, std::string> Departements;
  std::string CodeDepartementVille(std::uint32_t ville) override {
    const auto i = Departements.find(ville);
    return i != Departements.end() ? i->second : std::string();
  }
  // Each text below carries the number it was asked for, and its prefix differs from method to
  // method. An expected string therefore shows both which reference was read and whether its label
  // or its code was used.
  std::string LibelleLongRegime(std::uint32_t n) override { return "regime " + std::to_string(n); }
  std::string CodeRegimeSortie(std::uint32_t n) override { return "RS" + std::to_string(n); }
  std::string DescriptionRegimeSortie(std::uint32_t n) override { return "sortie " + std::to_string(n); }
  std::string LibelleLongStatut(std::uint32_t n) override { return "statut " + std::to_string(n); }
  std::string CodeGEPStatut(std::uint32_t n) override { return "ST" + std::to_string(n); }
  std::string LibelleLongProvenance(std::uint32_t n) override { return "provenance " + std::to_string(n); }
  std::string CodeProvenance(std::uint32_t n) override { return "P" + std::to_string(n); }
  std::string LibelleLongMotifSortie(std::uint32_t n) override { return "motif " + std::to_string(n); }
  std::string CodeMotifSortie(std::uint32_t n) override { return "M" + std::to_string(n); }
};

// The links of students as a test sets them.
class TFauxLiensEleves : public eleve::IServicesLiensEleve {
 public:
  std::map<std::uint32_t, TLiens> Ressources;
  // Keyed by student and year kind, so options set for year 1 stay invisible to a read of year 0.
  std::map<std::pair<std::uint32_t, std::uint8_t>, std::vector<std::uint32_t>> Options;
  // Keyed by guardian and rank: {9, 2} holds the students that have guardian 9 as their second
  // guardian.
  std::map<std::pair<std::uint32_t, std::uint8_t>, std::vector<std::uint32_t>> Responsables;
  // The map's operator[] inserts an empty list for an unknown key, so a student without links
  // reads as having none rather than failing. The two methods below rely on the same effect.
  TLiens RessourcesDEleve(std::uint32_t eleve) override { return Ressources[eleve]; }
  std::vector<std::uint32_t> RelationsMatiere(std::uint32_t eleve, std::uint8_t annee) override {
    return Options[{eleve, annee}];
  }
  std::vector<std::uint32_t> ElevesDeResponsable(std::uint32_t responsable, std::uint8_t rang) override {
    return Responsables[{responsable, rang}];
  }
};

// The student services with a main establishment and a count of establishments.
class TServicesElevesEtablissements : public TFauxServicesEleves {
 public:
  // A test changes these two fields directly and the next call sees the new value, because the
  // service is installed by address.
  std::uint32_t Principal = 0;
  bool Plusieurs = false;
  std::uint32_t EtablissementPrincipal() override { return Principal; }
  bool PlusieursEtablissements() override { return Plusieurs; }
};

class ElevesAcces2 : public BaseElevesEssai {
 protected:
  void SetUp() override {
    // The parent's SetUp must run first: the lines below copy the base and the two default regime
    // numbers it leaves behind into the establishment-aware services, which are then the ones
    // installed. A copy taken earlier would hold none of them.
    BaseElevesEssai::SetUp();
    etablissements.Base = base;
    etablissements.Regime = services.Regime;
    etablissements.RegimeSortie = services.RegimeSortie;
    InstallerServicesEleves(contexte, 0, &etablissements);
    eleve::InstallerReferencesEleves(contexte, 0, &references);
    eleve::InstallerServicesLiensEleve(contexte, 0, &liens);
    InstallerServicesClasses(contexte, 0, &classes);
    ServicesParametres(contexte, 0).Grille = &grille;
  }
  void TearDown() override {
    // What is installed here are pointers to members of this fixture. They are withdrawn before
    // the parent closes its part, so nothing keeps an address that dies with the test.
    ServicesParametres(contexte, 0).Grille = nullptr;
    InstallerServicesClasses(contexte, 0, nullptr);
    eleve::InstallerServicesLiensEleve(contexte, 0, nullptr);
    eleve::InstallerReferencesEleves(contexte, 0, nullptr);
    BaseElevesEssai::TearDown();
  }
  void* Q() { return TEleve::Table(base)->Curseur(); }
  // Number of the record the student table stands on; the tests use it to check which calls move
  // the position and which give it back.
  std::uint32_t Courant() { return TypeQo::ArticleCourant(Q()); }
  // A failing ASSERT leaves only this helper: the calling test is marked as failed but goes on
  // with its next line.
  void Ecrire(std::uint32_t n, const TypeEleve& e) { ASSERT_TRUE(TypeQo::Modifier(Q(), n, &e)); }
  // A student changed straight in its table.
  template <class Modifier>
  void Changer(std::uint32_t n, Modifier changer) {
    // The whole record is read, altered and written back, so the fields the lambda doesn't touch
    // keep their values, including the defaults given at creation.
    TypeEleve e = Lire(n);
    changer(e);
    Ecrire(n, e);
  }
  std::uint32_t Classe(std::string_view nom, std::uint32_t etablissement) {
    TypeClasse c;
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    c.Etablissement = etablissement;
    return Ajouter(GenreTableClasse, &c);
  }
  // The numbers a walk visits.
  template <class Marcher>
  static std::vector<std::uint32_t> Visites(Marcher marcher) {
    // The walk's own result is dropped here. Tests that care about whether a walk was stopped call
    // it directly with their own visitor.
    std::vector<std::uint32_t> vus;
    marcher(eleve::AjouterEleve(vus));
    return vus;
  }
  // Expected words go through the same translation keys as the code under test, so the tests don't
  // depend on the wording of the texts.
  static std::string Traduit(const char* cle) {
    std::string t;
    TraduireCle(cle, t);
    return t;
  }

  TServicesElevesEtablissements etablissements;
  TFaussesReferencesEleves references;
  TFauxLiensEleves liens;
  TFauxServicesClasses classes;
  TGrilleFixe grille;
};

// Every case is read by number for two students, through the current record, and for a number that
// doesn't exist. The second student leaves most fields blank and so gives the empty form of each
// text.
TEST_F(ElevesAcces2, FieldTextsOfAStudentAndOfNone) {
  // Two towns are needed because the birth town and the address town are formatted differently,
  // and because the department code has two shapes to check.
  const std::uint32_t ville = Reference("VILLE", 1), corse = Reference("VILLE", 2), pays = Reference("PAYS", 1);
  const std::uint32_t provenance = Reference("PROVENANCE", 1), motif = Reference("MOTIFSORTIE", 1);
  // A three-character code and a two-character one: "075" must come out as "75", while "2A" must
  // stay whole.
  references.Departements = {{ville, "075"}, {corse, "2A"}};
  classes.Etablissements[7] = "College Jean Moulin";
  const double naissance = platform::EncoderDate(2010, 3, 14);
  const std::uint32_t n = Eleve("Durand", "Jean Pierre", naissance);
  Changer(n, [&](TypeEleve& e) {
    // The birth town and the address town differ on purpose, and the nationality is set while the
    // birth country is not. A read of the neighbouring field would then give a visibly wrong text.
    e.VilleNaissance = ville;
    e.Ville = corse;
    e.PaysNat = pays;
    e.Sexe = 1;
    e.AvecSMS = 1;
    e.EstExtrait = 1;
    EcrireTexteCourt(&e.Adresse3, LongueurAdresseEleve, "3 rue Haute");
    EcrireTexteCourt(&e.CodePostal, LongueurCodePostalEleve, "75001");
    e.Provenance = provenance;
    e.MotifSortie = motif;
    e.NumeroDefautEtablissement = 7;
  });
  // The empty first name shows that the separating space is kept: the full name reads "Martin "
  // with a trailing blank.
  const std::uint32_t autre = Eleve("Martin", "");
  Changer(autre, [&](TypeEleve& e) { e.VilleNaissance = corse; });
  const std::string libelle = "Ville" + std::to_string(ville), autreLibelle = "Ville" + std::to_string(corse);
  using T = eleve::TexteEleve;
  struct TCas {
    T Champ;
    std::string Attendu, AttenduAutre;
  };
  // Expected text for the first student, then for the second. The flags show both values: Sexe 1
  // against 0, AvecSMS "OUI" against "NON", EstExtrait true against false.
  const TCas cas[] = {
      {T::NomPrenom, "Durand Jean Pierre", "Martin "},
      {T::Date, platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, naissance), ""},
      {T::VilleNaissance, libelle + " (75)", autreLibelle + " (2A)"},  // a leading 0 of a 3-character code dropped
      {T::Ville, autreLibelle, ""},                                    // the address town: its label alone
      {T::PaysNat, "Pays" + std::to_string(pays), ""},
      {T::PaysNaissance, "", ""},
      {T::Sexe, Traduit("WinAffEleveF"), Traduit("WinAffEleveM")},
      {T::AvecSMS, "OUI", "NON"},
      {T::EstExtrait, Traduit("WinConst/Vrai"), Traduit("WinConst/Faux")},
      {T::Adresse3, "3 rue Haute", ""},
      {T::CodePostal, "75001", ""},
      {T::Provenance, "provenance " + std::to_string(provenance), ""},
      {T::CodeMotifSortie, "M" + std::to_string(motif), ""},
      {T::NomEtablissement, "College Jean Moulin", ""},
      {T::DateSortieEtablissement, "", ""},
  };
  // If both keys gave the same word, the Sexe case would pass whatever the field held.
  ASSERT_NE(Traduit("WinAffEleveF"), Traduit("WinAffEleveM"));
  // The table stands on the second student, so reading the first one by number has a position to
  // disturb. The TexteCourant check in the loop would then return the wrong student's text.
  ASSERT_TRUE(TEleve::Table(base)->AllerA(autre));
  for (const TCas& c : cas) {
    const int i = static_cast<int>(c.Champ);
    EXPECT_EQ(eleve::Texte(base, n, c.Champ), c.Attendu) << i;
    EXPECT_EQ(eleve::Texte(base, autre, c.Champ), c.AttenduAutre) << i;
    EXPECT_EQ(eleve::TexteCourant(base, c.Champ), c.AttenduAutre) << i;  // the of-N reads moved nothing
    EXPECT_EQ(eleve::Texte(base, 999, c.Champ), "") << i;
  }
  EXPECT_EQ(Courant(), autre);
  EXPECT_EQ(eleve::GetNomPrenom(base, n), "Durand Jean Pierre");
  EXPECT_EQ(eleve::GetAvecSMSCourant(base), "NON");
  EXPECT_TRUE(eleve::GetSexe(base, n));
  // A missing student answers false, the same as a student whose Sexe is 0, so false alone doesn't
  // prove that the student exists.
  EXPECT_FALSE(eleve::GetSexe(base, 999));
  // Without the services of the neighbour kinds the references read empty.
  eleve::InstallerReferencesEleves(contexte, 0, nullptr);
  // The town's label doesn't come from the removed service, only its department code does. The
  // name therefore stays and the bracketed part disappears, whereas the provenance label vanishes
  // altogether.
  EXPECT_EQ(eleve::Texte(base, n, T::VilleNaissance), libelle);
  EXPECT_EQ(eleve::Texte(base, n, T::Provenance), "");
}

TEST_F(ElevesAcces2, YearTextsReadTheirYearRecord) {
  TypeMEF m;
  EcrireTexteCourt(&m.Code, LongueurCodeMEF, "3E");
  EcrireTexteCourt(&m.LibelleLong, LongueurLibelleLongMEF, "Troisieme generale");
  const std::uint32_t mef = Ajouter(GenreMEF, &m);
  // A second regime and a second exit regime, distinct from the defaults, so that the two year
  // records of one student hold different numbers.
  const std::uint32_t regime2 = Reference("REGIME", 2), sortie2 = Reference("REGIMESORTIE", 2);
  const std::uint32_t statut = Reference("STATUTELEVE", 1);
  const std::uint32_t n = Eleve("Durand", "Lea");
  Changer(n, [&](TypeEleve& e) {
    // The MEF is set on year 0 alone and the status on year 1 alone; an accessor that mixed up the
    // two year records would return text where the cases expect none.
    e.InfosScolarite[0].MEF = mef;
    e.InfosScolarite[1].Regime = regime2;
    e.InfosScolarite[1].RegimeSortie = sortie2;
    e.InfosScolarite[1].StatutEleve = statut;
  });
  // Year 0 is never given a regime here, so its texts must show the default numbers the record
  // received when it was created.
  const std::string r0 = std::to_string(services.Regime), s0 = std::to_string(services.RegimeSortie);
  using T = eleve::TexteAnneeEleve;
  struct TCas {
    T Champ;
    std::uint8_t Annee;
    std::string Attendu;
  };
  const TCas cas[] = {
      {T::MEF, 0, "Troisieme generale"},
      {T::MEF, 1, ""},
      {T::Regime, 0, "regime " + r0},
      {T::Regime, 1, "regime " + std::to_string(regime2)},
      {T::RegimeSortie, 1, "RS" + std::to_string(sortie2)},
      {T::DescriptionRegimeSortie, 0, "sortie " + s0},
      {T::StatutEleve, 0, ""},
      {T::StatutEleve, 1, "statut " + std::to_string(statut)},
      {T::CodeStatutEleve, 1, "ST" + std::to_string(statut)},
      {T::Regime, 2, ""},  // only year kinds 0 and 1
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(eleve::TexteAnnee(base, n, c.Champ, c.Annee), c.Attendu) << static_cast<int>(c.Champ) << "/" << +c.Annee;
    // For a missing student all the year texts are empty, even Regime, which an existing student
    // gets by default.
    EXPECT_EQ(eleve::TexteAnnee(base, 999, c.Champ, c.Annee), "");
  }
  EXPECT_EQ(eleve::GetNumeroRegimeSortie(base, n, 1), sortie2);
  // Zero stands both for a student without a status and for a student that doesn't exist; a caller
  // can't tell the two apart from this value.
  EXPECT_EQ(eleve::GetNumeroStatutEleve(base, n, 0), 0u);
  EXPECT_EQ(eleve::GetNumeroStatutEleve(base, 999, 1), 0u);
}

TEST_F(ElevesAcces2, SchoolingDatesFallBackOnTheSchoolYearForTheCurrentYearOnly) {
  // The fallback dates come from the fixture's grid, which is reached through the parameter
  // services set in SetUp.
  grille.Valeur.DebutAnnee = platform::EncoderDate(2025, 9, 1);
  grille.Valeur.FinAnnee = platform::EncoderDate(2026, 7, 4);
  const double arrivee = platform::EncoderDate(2025, 11, 3), depart = platform::EncoderDate(2026, 2, 6);
  const std::uint32_t vide = Eleve("Vide");
  const std::uint32_t saisi = Eleve("Saisi");
  // Year 0 gets only a start and year 1 only an end, which leaves one blank date in each year
  // record to test the fallback against.
  Changer(saisi, [&](TypeEleve& e) {
    e.InfosScolarite[0].DateDebutScolarite = arrivee;
    e.InfosScolarite[1].DateFinScolarite = depart;
  });
  struct TCas {
    std::uint32_t Eleve;
    std::uint8_t Annee;
    double Debut, Fin;
  };
  // For the student with entered dates, year 0 keeps its own start of 3 November 2025 and borrows
  // the end of 4 July 2026 from the grid. Year 1 keeps its end of 6 February 2026 but its missing
  // start stays 0. An unknown student gets 0 for both dates, even in year 0.
  const TCas cas[] = {
      {vide, 0, grille.Valeur.DebutAnnee, grille.Valeur.FinAnnee},
      {vide, 1, 0, 0},
      {saisi, 0, arrivee, grille.Valeur.FinAnnee},
      {saisi, 1, 0, depart},
      {999, 0, 0, 0},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(eleve::GetDateDebutScolarite(base, c.Eleve, c.Annee), c.Debut) << c.Eleve << "/" << +c.Annee;
    EXPECT_EQ(eleve::GetDateFinScolarite(base, c.Eleve, c.Annee), c.Fin) << c.Eleve << "/" << +c.Annee;
  }
}

TEST_F(ElevesAcces2, FreshRecordAndYearRecordTakeTheDefaultArticles) {
  // Set before the record is initialised, since that is when the main establishment is copied into
  // it as the default.
  etablissements.Principal = 5;
  TypeEleve e;
  // Leftover values are planted first, so the checks prove that initialising overwrites a used
  // record instead of relying on a blank one.
  EcrireTexteCourt(&e.Nom, LongueurNomEleve, "reste");
  e.IdPrv = 12;
  eleve::InitialiserArticle(base, e);
  EXPECT_EQ(LireTexteCourt(&e.Nom), "");
  // The blank value of this field is -1, not 0, so clearing the record's bytes would not be
  // enough.
  EXPECT_EQ(e.IdPrv, -1);
  EXPECT_EQ(e.NumeroDefautEtablissement, 5u);
  // Only the second element is dirtied; both must end up alike, which shows that the call covers
  // the whole pair and not just its first element.
  TypeInfosScolarite annees[2];
  annees[1].MEF = 4;
  annees[1].Redoublant = 1;
  annees[1].DateFinScolarite = 3;
  EcrireTexteCourt(&annees[1].NomClasse, LongueurNomClasseEleve, "3A");
  eleve::InitialiserToutesInfosScolarite(base, annees);
  // The two year records inside the student and the two in the separate array must carry the same
  // defaults, whichever of the two calls filled them.
  for (const TypeInfosScolarite* a : {&e.InfosScolarite[0], &e.InfosScolarite[1], &annees[0], &annees[1]}) {
    EXPECT_EQ(a->MEF, 0u);
    EXPECT_EQ(a->Redoublant, 0);
    EXPECT_EQ(a->Regime, services.Regime);
    EXPECT_EQ(a->RegimeSortie, services.RegimeSortie);
    EXPECT_EQ(a->StatutEleve, 0u);
    EXPECT_EQ(a->DateFinScolarite, 0);
    EXPECT_EQ(a->NomClasse.Longueur, 0);
  }
  // Keeps the regime comparison above meaningful: with a default of 0, a record that was merely
  // zeroed would pass too.
  EXPECT_NE(services.Regime, 0u);
  EXPECT_EQ(eleve::TailleArticles(3), 3 * sizeof(TypeEleve));
}

TEST_F(ElevesAcces2, LookupsByIdentAndGEPStudentPositionTheTable) {
  const std::uint32_t gep = Reference("ELEVEGEP", 1), autreGep = Reference("ELEVEGEP", 2);
  const std::uint32_t a = Eleve("Zola"), b = Eleve("Abel"), c = Eleve("Morel");
  Changer(a, [&](TypeEleve& e) { e.EleveGEP = gep; });
  Changer(b, [&](TypeEleve& e) { e.EleveGEP = gep; });
  // Starts on a student without a GEP link, so the successful lookups below have to move the table
  // to be right.
  ASSERT_TRUE(TEleve::Table(base)->AllerA(c));
  EXPECT_FALSE(eleve::ChercherEleveGEP(base, autreGep));
  EXPECT_FALSE(eleve::ChercherEleveGEP(base, 0));  // c is linked to none, not to "0"
  EXPECT_TRUE(eleve::ChercherEleveGEP(base, gep));
  // Two students share the same GEP link; the lookup lands on the one with the lower number, not
  // on the first by name.
  EXPECT_EQ(Courant(), std::min(a, b));  // the first of index 4
  // The table stands on another student at this point, so this also shows that the lookup moves
  // it.
  EXPECT_TRUE(eleve::ChercherIdent(base, TEleve::GetIdent(base, c)));
  EXPECT_EQ(Courant(), c);
  EXPECT_FALSE(eleve::ChercherIdent(base, 0));
  EXPECT_FALSE(eleve::ChercherIdent(base, 99999));
}

TEST_F(ElevesAcces2, ResourcesOfAStudentFromItsLinks) {
  const std::uint32_t n = Eleve("Durand"), sans = Eleve("Martin");
  // Class 8 with parts 30 and 20 (in link order), a class 6 linked later, a room.
  liens.Ressources[n] = {{2, 8}, {3, 30}, {3, 20}, {2, 6}, {4, 11}};
  liens.Options[{n, 1}] = {44, 41};
  // Adds one row saying that a group contains a class or a part. The student has no direct link to
  // a group: its groups are found through these rows.
  const auto composante = [&](std::uint32_t groupe, std::uint8_t genre, std::uint32_t c) {
    TypeRelationGroupeComposante r;
    r.Groupe = groupe;
    r.GenreComposante = genre;
    r.Composante = c;
    ASSERT_NE(Ajouter(GenreRelationGroupeComposante, &r), 0u);
  };
  composante(15, 3, 20);
  composante(12, 2, 8);
  composante(15, 2, 8);  // one group through two components
  // Part 99 isn't one of the student's, so group 13 must stay out of the result.
  composante(13, 3, 99);

  // Here link order counts and 8 comes first, whereas GetRessources below returns the same classes
  // sorted as 6, 8.
  EXPECT_EQ(eleve::GetClasse(base, n), 8u);  // the first class link
  EXPECT_EQ(eleve::GetClasse(base, sans), TAccesClasses::NumeroVide(base));
  struct TCas {
    std::uint8_t Genre;
    std::vector<std::uint32_t> Attendu;
  };
  // Genre 1 gives the groups: 12 through class 8, and 15 through both part 20 and class 8 but
  // listed once. Genres 2 to 4 come straight from the links, sorted by number. Genre 0 matches
  // nothing.
  for (const TCas& c : {TCas{1, {12, 15}}, TCas{2, {6, 8}}, TCas{3, {20, 30}}, TCas{4, {11}}, TCas{0, {}}}) {
    // The stray 77 must be gone afterwards: the call replaces the content of the array, it doesn't
    // append to it.
    std::vector<std::uint32_t> r{77};
    EXPECT_EQ(eleve::GetRessources(base, n, c.Genre, r), c.Attendu.size()) << +c.Genre;
    EXPECT_EQ(r, c.Attendu) << +c.Genre;
  }
  TLiens liste{{9, 9}};
  eleve::GetRessourcesEnListe(base, n, liste);
  // The stray pair is replaced, and neither the room nor the groups appear. Of the two classes
  // only 6 is expected, although GetClasse answers 8. The parts are sorted by number, not kept in
  // link order.
  EXPECT_EQ(liste, (TLiens{{2, 6}, {3, 20}, {3, 30}}));
  eleve::GetRessourcesEnListe(base, sans, liste);
  EXPECT_TRUE(liste.empty());
  std::vector<std::uint32_t> options{1};
  EXPECT_EQ(eleve::GetRelationsMatiere(base, n, 1, options), 2u);
  // Option relations keep the order the service gave, 44 before 41; unlike the resources they
  // aren't sorted.
  EXPECT_EQ(options, (std::vector<std::uint32_t>{44, 41}));
  EXPECT_EQ(eleve::GetRelationsMatiere(base, n, 0, options), 0u);
  EXPECT_TRUE(options.empty());
}

TEST_F(ElevesAcces2, WalksByIndexStandOnEachStudentAndKeepThePosition) {
  // Created out of alphabetical order, so that a walk in creation order and a walk by names give
  // different sequences.
  const std::uint32_t zola = Eleve("Zola"), abel = Eleve("Abel"), morel = Eleve("Morel"), bain = Eleve("Bain");
  Changer(zola, [](TypeEleve& e) { e.EstExtrait = 1; });
  Changer(morel, [](TypeEleve& e) { e.EstExtrait = 1; });
  const auto tous = [&](std::int32_t index) {
    return Visites([&](const eleve::TVisiteEleve& v) { return eleve::PourChaque(base, index, v); });
  };
  // The walks below must all leave the table on this student, which is checked once after the last
  // of them and before the student is deleted.
  ASSERT_TRUE(TEleve::Table(base)->AllerA(bain));
  // Index 0 follows creation order and index 3 follows the names; the marked students further down
  // also come by names.
  EXPECT_EQ(tous(0), (std::vector<std::uint32_t>{zola, abel, morel, bain}));
  EXPECT_EQ(tous(3), (std::vector<std::uint32_t>{abel, bain, morel, zola}));
  EXPECT_EQ(Visites([&](const eleve::TVisiteEleve& v) { return eleve::PourChaqueExtrait(base, v); }),
            (std::vector<std::uint32_t>{morel, zola}));
  // The visitor reads the current student; the second visit stops the walk.
  std::vector<std::uint32_t> courants;
  // The visitor's result drives the walk: true stops it and becomes the result of PourChaque,
  // while a walk that runs to its end returns false, as the next call shows.
  EXPECT_TRUE(eleve::PourChaque(base, 3, [&](std::uint32_t n, const TypeEleve& e) {
    courants.push_back(Courant());
    const TypeEleve lu = Lire(n);
    // The record handed to the visitor must match what the table holds for that number, not a
    // buffer left from the previous student.
    EXPECT_EQ(LireTexteCourt(&e.Nom), LireTexteCourt(&lu.Nom));
    return courants.size() == 2;
  }));
  EXPECT_EQ(courants, (std::vector<std::uint32_t>{abel, bain}));
  EXPECT_FALSE(eleve::PourChaque(base, 0, [](std::uint32_t, const TypeEleve&) { return false; }));
  // An index outside the table's range visits nobody and raises no error.
  EXPECT_TRUE(tous(9).empty());  // the table has eight indexes
  EXPECT_TRUE(tous(-1).empty());
  EXPECT_EQ(Courant(), bain);
  // A visitor that deletes the next student of the walk: it is not visited.
  std::vector<std::uint32_t> vus;
  eleve::PourChaque(base, 3, [&](std::uint32_t n, const TypeEleve&) {
    vus.push_back(n);
    // By names, Bain comes right after Abel, so it is deleted while it is the very next student
    // due. The walk has to skip it and still reach Morel and Zola.
    if (n == abel) {
      EXPECT_TRUE(TEleve::Supprimer(base, bain, true));
    }
    return false;
  });
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{abel, morel, zola}));
}

TEST_F(ElevesAcces2, WalksByTheCurrentRecordOfAReferencedTable) {
  const std::uint32_t paris = Reference("VILLE", 1), lyon = Reference("VILLE", 2);
  const std::uint32_t france = Reference("PAYS", 1);
  TypeMEF m;
  EcrireTexteCourt(&m.Code, LongueurCodeMEF, "3E");
  const std::uint32_t mef = Ajouter(GenreMEF, &m);
  const std::uint32_t zola = Eleve("Zola"), abel = Eleve("Abel"), morel = Eleve("Morel");
  // Zola has the MEF in both year records and Abel in year 1 only. The counts by mask at the end
  // depend on this difference.
  Changer(zola, [&](TypeEleve& e) {
    e.Ville = paris;
    e.PaysNat = france;
    e.InfosScolarite[0].MEF = mef;
    e.InfosScolarite[1].MEF = mef;
  });
  Changer(abel, [&](TypeEleve& e) {
    e.Ville = paris;
    e.InfosScolarite[1].MEF = mef;
  });
  Changer(morel, [&](TypeEleve& e) { e.Ville = lyon; });
  // These walks take their reference from the record the other table stands on, not from a
  // parameter, so that table must be positioned before each one.
  const auto courant = [&](const char* genre, std::uint32_t numero) {
    ASSERT_TRUE(TableDuGenre(base, genre)->AllerA(numero)) << genre;
  };
  const auto deVille = [&] {
    return Visites([&](const eleve::TVisiteEleve& v) {
      return eleve::PourChaqueDeCourant(base, eleve::ChampEleve::Ville, v);
    });
  };
  courant("VILLE", lyon);
  EXPECT_EQ(deVille(), (std::vector<std::uint32_t>{morel}));
  courant("VILLE", paris);
  // Zola was created first, yet Abel comes first.
  EXPECT_EQ(deVille(), (std::vector<std::uint32_t>{abel, zola}));  // the address town by names
  courant("PAYS", france);
  EXPECT_EQ(Visites([&](const eleve::TVisiteEleve& v) {
              return eleve::PourChaqueDeCourant(base, eleve::ChampEleve::PaysNat, v);
            }),
            (std::vector<std::uint32_t>{zola}));
  courant("MEF", mef);
  // Bit 0 of the mask selects year 0 and bit 1 selects year 1. Mask 1 finds Zola, mask 2 finds
  // Zola and Abel, and mask 3 gives 3 because Zola counts once for each year: it counts year
  // records, not distinct students. Mask 4 selects no year.
  struct TCas {
    std::uint8_t Masque;
    std::uint32_t Nombre;
  };
  for (const TCas& c : {TCas{1, 1}, TCas{2, 2}, TCas{3, 3}, TCas{4, 0}})
    EXPECT_EQ(eleve::NombreDeMEFCourant(base, c.Masque), c.Nombre) << +c.Masque;
}

TEST_F(ElevesAcces2, WalksByGEPDivisionAndByGuardian) {
  // Students store the name of their division, while the search takes its number; this table links
  // the two, so 4 means "3A".
  etablissements.Divisions = {{"3A", 4}, {"3B", 5}};
  const std::uint32_t a = Eleve("Zola"), b = Eleve("Abel"), c = Eleve("Morel");
  Changer(a, [](TypeEleve& e) { EcrireTexteCourt(&e.NomDivisionGEP, LongueurNomDivisionGEPEleve, "3A"); });
  Changer(c, [](TypeEleve& e) { EcrireTexteCourt(&e.NomDivisionGEP, LongueurNomDivisionGEPEleve, "3A"); });
  Changer(b, [](TypeEleve& e) { EcrireTexteCourt(&e.NomDivisionGEP, LongueurNomDivisionGEPEleve, "3B"); });
  std::vector<std::uint32_t> eleves{1};
  EXPECT_EQ(eleve::ElevesDeDivisionGEP(base, 4, eleves), 2u);
  // Creation order, not names: Morel would otherwise come before Zola. The 1 placed in the array
  // beforehand is gone.
  EXPECT_EQ(eleves, (std::vector<std::uint32_t>{a, c}));
  EXPECT_EQ(eleve::ElevesDeDivisionGEP(base, 0, eleves), 0u);

  // Guardian 9 is the first guardian of c, the second of a and of b; 999 is no student.
  liens.Responsables[{9, 1}] = {c};
  // The missing student sits between two real ones, to show that the walk skips it and goes on
  // instead of ending there.
  liens.Responsables[{9, 2}] = {a, 999, b};
  const auto deResponsable = [&](std::uint32_t r) {
    return Visites([&](const eleve::TVisiteEleve& v) { return eleve::PourChaqueDeResponsable(base, r, v); });
  };
  // Students for whom the guardian has rank 1 come before those of rank 2, and within a rank the
  // order of the service is kept.
  EXPECT_EQ(deResponsable(9), (std::vector<std::uint32_t>{c, a, b}));
  EXPECT_TRUE(deResponsable(8).empty());
  std::vector<std::uint32_t> jusquA;
  // Stopping on the second visit returns true, and Abel, who would have come last, is never
  // reached.
  EXPECT_TRUE(eleve::PourChaqueDeResponsable(base, 9, [&](std::uint32_t n, const TypeEleve&) {
    jusquA.push_back(n);
    return n == a;
  }));
  EXPECT_EQ(jusquA, (std::vector<std::uint32_t>{c, a}));
}

TEST_F(ElevesAcces2, VisitorsForOtherKinds) {
  const std::uint32_t gep = Reference("ELEVEGEP", 1), seul = Reference("ELEVEGEP", 2);
  const std::uint32_t zola = Eleve("Zola"), abel = Eleve("Abel"), morel = Eleve("Morel");
  Changer(abel, [](TypeEleve& e) { e.EstDelegue = 1; });
  Changer(morel, [&](TypeEleve& e) { e.EleveGEP = gep; });
  std::vector<std::uint32_t> delegues, autres;
  TTableauIndices positions, numeros;
  // Several visitors run on the same record, but only the result of the last one reaches the walk,
  // and it must be false for the walk to continue.
  eleve::PourChaque(base, 0, [&](std::uint32_t n, const TypeEleve& e) {
    eleve::AjouterEleveDelegue(delegues)(n, e);
    eleve::AjouterEleveNonDelegue(autres)(n, e);
    // Abel is left out, so that position 1 is missing and the values can't be mistaken for a plain
    // count.
    if (n != abel) eleve::AjouterPositionNoms(base, positions)(n, e);
    return eleve::AjouterNumero(numeros)(n, e);
  });
  EXPECT_EQ(delegues, (std::vector<std::uint32_t>{abel}));
  EXPECT_EQ(autres, (std::vector<std::uint32_t>{zola, morel}));
  std::vector<std::uint32_t> v;
  positions.VersTableauCardinal(v);
  // Positions start at 1. Zola is visited before Morel, so 3 is added before 2, yet the array
  // gives them back in ascending order.
  EXPECT_EQ(v, (std::vector<std::uint32_t>{2, 3}));  // Morel and Zola, after Abel by names
  numeros.VersTableauCardinal(v);
  EXPECT_EQ(v, (std::vector<std::uint32_t>{zola, abel, morel}));

  TTableauIndices lies;
  TNetGenre* geps = TableDuGenre(base, "ELEVEGEP");
  ASSERT_TRUE(geps->AllerA(seul));
  // The result is false whether or not a student was added, as the second call shows; the array is
  // what tells them apart.
  EXPECT_FALSE(eleve::AjouterEleveDeEleveGEPCourant(base, lies));
  EXPECT_EQ(lies.GetNombreElements(), 0);
  ASSERT_TRUE(geps->AllerA(gep));
  EXPECT_FALSE(eleve::AjouterEleveDeEleveGEPCourant(base, lies));
  lies.VersTableauCardinal(v);
  EXPECT_EQ(v, (std::vector<std::uint32_t>{morel}));
}

TEST_F(ElevesAcces2, RemoveFromArrayWalksBackwardsAndKeepsMissingStudents) {
  const std::uint32_t a = Eleve("Zola"), b = Eleve("Abel"), c = Eleve("Morel");
  // The two students created last are delegates and will be removed; the first one is not and must
  // survive.
  Changer(b, [](TypeEleve& e) { e.EstDelegue = 1; });
  Changer(c, [](TypeEleve& e) { e.EstDelegue = 1; });
  ASSERT_TRUE(TEleve::Table(base)->AllerA(a));
  struct TCas {
    std::vector<std::uint32_t> Avant;
    bool Retire;
    std::vector<std::uint32_t> Apres;
  };
  // The expected result is true only when something was actually removed. In the last case the
  // delegate goes while 999, which has no record to test, stays in the array.
  const TCas cas[] = {
      {{}, true, {}},
      {{a}, false, {a}},
      {{a, b, c}, true, {a}},
      {{b, 999}, true, {999}},
  };
  for (const TCas& k : cas) {
    TTableauIndices t;
    t.AjouterValeurs(k.Avant);
    std::vector<std::uint32_t> ordre;
    EXPECT_EQ(eleve::RetirerDuTableau(base, t,
                                      [&](std::uint32_t n, const TypeEleve& e) {
                                        ordre.push_back(n);
                                        // The predicate may read the current record: the table is
                                        // placed on the student being tested before each call.
                                        EXPECT_EQ(Courant(), n);
                                        return e.EstDelegue != 0;
                                      }),
              k.Retire);
    std::vector<std::uint32_t> apres;
    t.VersTableauCardinal(apres);
    EXPECT_EQ(apres, k.Apres);
    std::vector<std::uint32_t> attendu;
    // Students without a record never reach the predicate, so 999 is left out of the expected
    // visits.
    for (auto i = k.Avant.rbegin(); i != k.Avant.rend(); ++i)
      if (*i != 999) attendu.push_back(*i);
    // Sorting through reverse iterators leaves the vector in descending order, which matches an
    // array held in ascending order and read from its end. For {a, b, c} the visits are c, b, a.
    std::sort(attendu.rbegin(), attendu.rend());
    EXPECT_EQ(ordre, attendu);  // from the last element to the first
  }
  // The predicate saw the table move from student to student, but the starting position is given
  // back.
  EXPECT_EQ(Courant(), a);
}

TEST_F(ElevesAcces2, BelongingToAnEstablishment) {
  const std::uint32_t ici = 1, ailleurs = 2;
  const std::uint32_t classeIci = Classe("3A", ici), classeAilleurs = Classe("3B", ailleurs);
  const std::uint32_t enClasseIci = Eleve("A"), enClasseAilleurs = Eleve("B"), sansClasse = Eleve("C"),
                      sansClasseAutre = Eleve("D");
  // The part comes first in the links, so the class has to be searched for by its genre and not
  // taken from the first link.
  liens.Ressources[enClasseIci] = {{3, 50}, {2, classeIci}};
  liens.Ressources[enClasseAilleurs] = {{2, classeAilleurs}};
  // This student's default establishment is the one being tested, but its class belongs to the
  // other: the class must win.
  Changer(enClasseAilleurs, [&](TypeEleve& e) { e.NumeroDefautEtablissement = ici; });
  Changer(sansClasseAutre, [&](TypeEleve& e) { e.NumeroDefautEtablissement = ailleurs; });
  struct TCas {
    std::uint32_t Eleve;
    bool Drapeau, Plusieurs, Attendu;
  };
  // With a class, its establishment alone decides. Without one, the student is refused when the
  // flag is false. When it is true, the default establishment is compared only if there are
  // several: student D, whose default is elsewhere, is accepted with one establishment and refused
  // with more.
  const TCas cas[] = {
      {enClasseIci, false, false, true},      {enClasseAilleurs, true, false, false},
      {sansClasse, true, true, true},         {sansClasse, false, false, false},
      {sansClasseAutre, true, false, true},   {sansClasseAutre, true, true, false},
      {sansClasseAutre, false, true, false},
  };
  for (const TCas& c : cas) {
    etablissements.Plusieurs = c.Plusieurs;
    ASSERT_TRUE(TEleve::Table(base)->AllerA(c.Eleve));
    EXPECT_EQ(eleve::AppartientAEtablissement(base, ici, c.Drapeau), c.Attendu)
        << c.Eleve << " " << c.Drapeau << c.Plusieurs;
  }
  etablissements.Plusieurs = true;
  std::vector<std::uint32_t> eleves;
  // A comes in through its class and C through the flag; B is kept out by its class and D by its
  // default establishment.
  EXPECT_EQ(eleve::ElevesDEtablissement(base, ici, true, eleves), 2u);
  EXPECT_EQ(eleves, (std::vector<std::uint32_t>{enClasseIci, sansClasse}));
  // The last case of the loop left the table here, and listing the students must not move it.
  EXPECT_EQ(Courant(), sansClasseAutre);
}

// A base with courses and resource relations, and students linked to its resources.
class ElevesCours : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    // The kinds a student refers to are registered before the parent's SetUp. Those already known
    // by name are skipped, since SetUp runs again for each test.
    for (const TGenreTable& g : GenresReferencesEleveEssai)
      if (GenreParNom(g.Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(g)) << DefautDeclaration(g);
      }
    BaseRelationsEssai::SetUp();
    services.Base = base;
    // New students take their default regimes from these services, so both numbers must exist
    // before the first one is created.
    services.Regime = AjouterNombre(*GenreParNom("REGIME"), 0);
    services.RegimeSortie = AjouterNombre(*GenreParNom("REGIMESORTIE"), 0);
    InstallerServicesEleves(contexte, 0, &services);
    eleve::InstallerServicesLiensEleve(contexte, 0, &liens);
  }
  void TearDown() override {
    eleve::InstallerServicesLiensEleve(contexte, 0, nullptr);
    InstallerServicesEleves(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  std::uint32_t Eleve(std::string_view nom) {
    // Starts from the blank record and goes through the real creation, so a refusal shows its
    // result text in the test output. The result object belongs to the caller and is released
    // here. The new student is then the current record, which is where its number is read.
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r)) << TexteResultat(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
  }
  std::vector<std::uint32_t> Professeurs(const TypeDomaineHebdomadaire& semaines) {
    TTableauIndices t;
    // A value no teacher has, put in beforehand to show whether the call empties the array before
    // filling it.
    t.AjouterValeurs({999});
    // The student is the table's current record, not a parameter, so callers must position the
    // student table first.
    eleve::AjouterProfesseursDesCours(base, t, semaines);
    std::vector<std::uint32_t> v;
    t.VersTableauCardinal(v);
    return v;
  }

  TFauxServicesEleves services;
  TFauxLiensEleves liens;
};

// Class C: a course with teacher P1 all year, a course with P3 on weeks 30 to 40 only, and a
// father course with P2 (its child has P4, no class); part D: a course with P1 and P5.
TEST_F(ElevesCours, TeachersOfTheCoursesOfTheStudentsResources) {
  const std::uint32_t classe = AjouterRessource(GenreClasse), partie = AjouterRessource(GenrePartieDeClasse);
  // Slot 0 stays unused, so that p[1] to p[5] match the teacher names in the comment above.
  std::uint32_t p[6] = {};
  for (std::uint32_t i = 1; i <= 5; ++i) p[i] = AjouterRessource(GenreProfesseur);
  TypeCours modelePere = Modele(9);
  modelePere.Parente = PC_CoursPere;
  const std::uint32_t annuel = CreerCours(Modele(1)), tardif = CreerCours(Modele(5)), pere = CreerCours(modelePere);
  const std::uint32_t fils = CreerFils(pere, 9), dePartie = CreerCours(Modele(13));
  ASSERT_NE(fils, 0u);
  // Confirms that the course is still a father once its child exists; otherwise the absence of its
  // teacher below would prove nothing.
  ASSERT_EQ(TCours::GetParente(base, pere), PC_CoursPere);
  AjouterRelation(annuel, GenreClasse, classe);
  AjouterRelation(annuel, GenreProfesseur, p[1]);
  // Both the class and the teacher are limited to the same weeks, so the course concerns them
  // together or not at all.
  AjouterRelation(tardif, GenreClasse, classe, Semaines(30, 40));
  AjouterRelation(tardif, GenreProfesseur, p[3], Semaines(30, 40));
  AjouterRelation(pere, GenreClasse, classe);
  AjouterRelation(pere, GenreProfesseur, p[2]);
  AjouterRelation(fils, GenreProfesseur, p[4]);
  AjouterRelation(dePartie, GenrePartieDeClasse, partie);
  AjouterRelation(dePartie, GenreProfesseur, p[1]);
  AjouterRelation(dePartie, GenreProfesseur, p[5]);

  const std::uint32_t lie = Eleve("Durand"), seul = Eleve("Martin");
  // Linked to the class and to the part, so teacher P1 is reached through two different courses
  // and must still be listed once.
  liens.Ressources[lie] = {{GenreClasse, classe}, {GenrePartieDeClasse, partie}};
  ASSERT_TRUE(TEleve::Table(base)->AllerA(lie));
  // P2 is absent because the father course isn't counted, and P4 because the child course has no
  // class of its own to reach it by.
  EXPECT_EQ(Professeurs(TypeDomaineHebdomadaire::AnneeEntiere()), (std::vector<std::uint32_t>{p[1], p[3], p[5]}));
  // Weeks 1 to 20 don't meet weeks 30 to 40, so P3 drops out while the teachers present all year
  // remain.
  EXPECT_EQ(Professeurs(Semaines(1, 20)), (std::vector<std::uint32_t>{p[1], p[5]}));
  ASSERT_TRUE(TEleve::Table(base)->AllerA(seul));
  EXPECT_TRUE(Professeurs(TypeDomaineHebdomadaire::AnneeEntiere()).empty());  // emptied first
}

}  // namespace
