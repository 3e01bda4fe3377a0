// Classes: the stored record and its references, the defaults and texts of a new class, the
// older layouts of the base file, the calendar check, the merge from another base, and the
// class orders (their request form, the cascades behind the class services).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "kernel/Traduire.h"
#include "model/FauxCascadesClasses.h"
#include "model/FauxClasses.h"
#include "model/FauxMoteur.h"
#include "model/FauxServicesClasses.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsClasses.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/OutilsRequetes.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/ClassesOrdres.h"
#include "model/courses/ClassesRessources.h"
#include "model/courses/Effectifs.h"
#include "model/orders/FormatterOrdres.h"
#include "model/orders/OrdresGenres.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/Fusion.h"
#include "netbase/Modes.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

namespace {

// The establishments, until their kind comes: a number each.
constexpr std::array classesEtabChamps{
    ChampEntier("Ident", offsetof(TypeNombreEssai, Ident), 0),
    ChampEntier("Valeur", offsetof(TypeNombreEssai, Valeur), 4),
};
// Fields at network offsets 0 and 4 make up the 8 bytes of TailleReseau, so a field added to the
// list needs that size raised too. The object has static lifetime because the kind stays
// registered beyond the test that first declares it.
constinit const TGenreTable GenreEtablissementClassesEssai{
    .Nom = "ETABLISSEMENT", .ClasseTable = "TNetEtablissementEssai", .Module = 941,
    .TailleMemoire = sizeof(TypeNombreEssai), .TailleReseau = 8, .Champs = classesEtabChamps};

// Pretends to be a base written by an earlier version: the header version picks the reader of the
// class table. The version has to be given through DefinirEntete(EnteteCourante()) before the
// tables are declared, because Majeur and Mineur are set only after the parent constructor has
// run.
class ClassesBaseVersion : public TNetBaseZoK {
 public:
  ClassesBaseVersion(TContexteApplication* c, const std::string& chemin, std::uint8_t majeur, std::uint8_t mineur)
      : TNetBaseZoK(c, 0, chemin, ".ZOK", nullptr, nullptr), Majeur(majeur), Mineur(mineur) {}
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", Majeur, Mineur, 0, 0); }

 private:
  std::uint8_t Majeur, Mineur;
};

// The engine's resource statistics: each resource taken out, in order.
class ClassesMoteurEssai : public TFauxMoteur {
 public:
  // Pairs of kind and number in call order. The deletion test compares the whole vector, so an
  // extra removal or another order fails it.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Retraits;
  void RetirerRessourceDesStatistiques(std::uint8_t genre, std::uint32_t ressource) override {
    Retraits.emplace_back(genre, ressource);
  }
};

std::string classesVerifier(TNetGenre* table, bool corriger) { return BaseClassesEssai::VerifierTable(table, corriger); }

// The search resumes one character after each match, so overlapping matches count: "aa" is found
// twice in "aaa". The loop also ends for an empty pattern, since find gives npos once the position
// passes the end of the text.
std::size_t classesOccurrences(const std::string& texte, const std::string& motif) {
  std::size_t n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

}  // namespace

// Fixture for classes on their own: one base holding two teachers, two establishments and the
// no-class article, with fakes answering for the services and the cascades around the kind.
class Classes : public BaseGenresEssai {
 protected:
  void SetUp() override {
    // The registered kinds outlast a test, so a kind is declared only when its name is still
    // unknown. This comes before the parent's SetUp because a base takes its tables from the
    // registry, as the older layouts test does explicitly.
    for (const TGenreTable& g : GenresRessourcesEssai)
      if (GenreParNom(g.Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(g)) << DefautDeclaration(g);
      }
    if (GenreParNom(GenreEtablissementClassesEssai.Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(GenreEtablissementClassesEssai)) << DefautDeclaration(GenreEtablissementClassesEssai);
    }
    BaseGenresEssai::SetUp();
    Preparer();
  }
  // As a new base does: the no-class article.
  void CreerParDefaut() {
    TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(GenreTableClasse, "TOrdreCreerClassesParDefaut", Table(), 0));
    ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{}));
  }
  // Kept apart from SetUp because the older layouts test replaces the base and must fill the new
  // one again. The services are complete before CreerParDefaut runs, since the defaults of a class
  // are drawn from them: profVide, etab and 3 hours.
  void Preparer() {
    InstallerServicesClasses(contexte, 0, &services);
    InstallerCascadesClasses(contexte, 0, &cascades);
    // The teacher standing for "none" is a real record with its own number, so a class without
    // main teacher refers to profVide and not to 0.
    profVide = AjouterNombre(GenresRessourcesEssai[0], 0);
    prof = AjouterNombre(GenresRessourcesEssai[0], 1);
    etab = AjouterNombre(GenreEtablissementClassesEssai, 1);
    autreEtab = AjouterNombre(GenreEtablissementClassesEssai, 2);
    services.ProfVide = profVide;
    services.Etablissement = etab;
    services.HeuresParDefaut = 3;
    CreerParDefaut();
  }
  // The context holds addresses of fakes that are members of this fixture, so each one is
  // uninstalled before the fixture goes, and what depends on the base is released before the
  // parent's TearDown.
  void TearDown() override {
    LibererEffectifs(base);
    InstallerElevesEffectifs(contexte, 0, nullptr);
    InstallerServicesMoteur(contexte, 0, nullptr);
    // Removing the kind's link puts back the class reads that stood behind it, which is why the
    // services are emptied after this call and not before.
    RetirerClassesDuGenre(base);
    ServicesClasses(contexte, 0) = {};
    InstallerServicesClasses(contexte, 0, nullptr);
    InstallerCascadesClasses(contexte, 0, nullptr);
    BaseGenresEssai::TearDown();
  }
  // The class reads of the class services from the kind, in front of the fake's.
  void ClassesDuGenre() {
    // The fake has to be in place first: the installation puts its link in front of whatever is
    // there and passes on to it the kinds it does not answer itself.
    ServicesClasses(contexte, 0).Classes = &ressourcesClasses;
    ASSERT_NE(InstallerClassesDuGenre(base), nullptr);
  }
  using BaseGenresEssai::Table;
  TNetGenre* Table() const { return TAccesClasses::Table(base); }
  // Inserts the record directly, without an order, so a test can build states such as a class
  // without calendar in a base that has some. Returns the number of the new record.
  std::uint32_t Nouvelle(std::string_view nom, std::uint32_t calendrier = 0) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    c.Calendrier = calendrier;
    return Ajouter(GenreTableClasse, &c);
  }
  // A failed read marks the test as failed and names the number, but lets it go on with the
  // remaining comparisons.
  TypeClasse Lue(std::uint32_t n) const {
    TypeClasse c;
    EXPECT_TRUE(TAccesClasses::LireArticle(base, n, c)) << n;
    return c;
  }
  // The procedures ending in ClasseCourante act on the record under the table's cursor, so the
  // tests place it again before such a call when other work has come between.
  bool Courante(std::uint32_t n) { return Table()->AllerA(n); }
  std::vector<std::uint8_t> Requete(TOrdreReseau* o) { return OctetsRequete(contexte, o); }
  // The counterpart of Requete: the bytes one order writes are read into a new order of the given
  // name, which plays sender and receiver within one process.
  TPossede<TOrdreDBReseauModal> Relire(std::string_view classe, const std::vector<std::uint8_t>& octets) {
    return RelireRequete(contexte, classe, octets);
  }

  TFauxServicesClasses services;
  TFaussesCascadesClasses cascades;
  TFaussesClasses ressourcesClasses;
  TFauxElevesEffectifs eleves;
  ClassesMoteurEssai moteur;
  std::uint32_t profVide = 0, prof = 0, etab = 0, autreEtab = 0;
};

// Nearly every field gets a value other than its default, so that a field dropped or swapped with
// its neighbour shows up in the bytes or in the record read back.
TEST_F(Classes, AClassRoundTripsItsStoredRecordAndNamesEachBrokenReference) {
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  TypeClasse c;
  TAccesClasses::InitialiserArticle(base, c);
  EcrireTexteCourt(&c.Nom, LongueurNomClasse, "6A");
  EcrireTexteCourt(&c.Infos, LongueurInfosClasse, "Bilangue");
  c.Effectif = 28;
  c.TravailEnDemiJournee = 1;
  c.MaxHeuresParJour = 12;
  c.MaxHeuresMatin = 5;
  c.MaxHeuresApresMidi = 6;
  c.MaxMatinsTravailles = 4;
  c.MaxApresMidisTravailles = 3;
  c.Calendrier = calendrier;
  c.ProfPrincipal = prof;
  EcrireTexteCourt(&c.NomDivisionGEP, LongueurNomDivisionGEP, "6EME A");
  c.Etablissement = autreEtab;
  c.JoursEcourtesMatin = 2;
  c.HeuresEcourteesMatin = 4;
  c.JoursEcourtesApresMidi = 1;
  c.HeuresEcourteesApresMidi = 2;
  c.JoursConcernesDemiPension = 0x15;
  c.EstExtraite = 1;
  std::array<std::uint8_t, TailleReseauClasse> reseau{};
  std::string echec;
  ASSERT_TRUE(ConvertirVersReseau(GenreTableClasse, base, &c, reseau.data(), &echec)) << echec;
  // Reads four bytes at an offset of the network form. The copy avoids an unaligned access, and
  // the value is taken in the byte order of the machine.
  const auto entier = [&](std::size_t o) {
    std::uint32_t v = 0;
    std::memcpy(&v, reseau.data() + o, 4);
    return v;
  };
  // Short texts are stored as a length byte followed by their characters: "6A" gives 2 at offset 4
  // and '6' at offset 5.
  EXPECT_EQ(reseau[4], 2);
  EXPECT_EQ(reseau[5], '6');
  EXPECT_EQ(entier(64), 28u);
  EXPECT_EQ(reseau[68], 1);
  // References leave as idents, not as record numbers, because a number has meaning only within
  // its own base.
  EXPECT_EQ(entier(92), TCalendrier::GetIdent(base, calendrier));
  std::uint32_t identEtab = 0;
  ASSERT_TRUE(Table(GenreEtablissementClassesEssai)->IdentDeNumero(autreEtab, identEtab));
  EXPECT_EQ(entier(132), identEtab);
  EXPECT_EQ(entier(148), 2u);
  // 0x15 is binary 10101, a mask with bits 0, 2 and 4 set, and it travels as a single byte.
  EXPECT_EQ(reseau[152], 0x15);

  TypeClasse lu;
  ASSERT_TRUE(ConvertirVersMemoire(GenreTableClasse, base, reseau.data(), &lu, &echec)) << echec;
  EXPECT_EQ(lu.EstExtraite, 0);  // not stored
  // The ident has been turned back into the record number. ProfPrincipal2 was not set above: it
  // comes from the defaults and makes the same journey through an ident.
  EXPECT_EQ(lu.Calendrier, calendrier);
  EXPECT_EQ(lu.ProfPrincipal2, profVide);
  std::array<std::uint8_t, TailleReseauClasse> encore{};
  ASSERT_TRUE(ConvertirVersReseau(GenreTableClasse, base, &lu, encore.data(), &echec)) << echec;
  // The first record had EstExtraite at 1 and the second has it at 0, yet the bytes are equal: the
  // field has no influence on the stored form, and nothing stored was lost on the way back.
  EXPECT_EQ(encore, reseau);

  // Each reference without ident is named, the others being fine.
  for (const auto& [champ, attendu] : std::vector<std::pair<std::uint32_t TypeClasse::*, std::string>>{
           {&TypeClasse::Calendrier, "Calendrier inexistant"},
           {&TypeClasse::ProfPrincipal2, "Professeur référencé inexistant"},
           {&TypeClasse::DivisionGEP, "Division GEP Inexistante"},
           {&TypeClasse::Etablissement, "Etablissement Inexistant"}}) {
    // Starts again from the intact record at each turn, so only one reference is broken at a time.
    // The message is emptied as well, otherwise the text of the previous turn could satisfy the
    // comparison.
    TypeClasse casse = lu;
    casse.*champ = 4242;
    echec.clear();
    EXPECT_FALSE(ConvertirVersReseau(GenreTableClasse, base, &casse, reseau.data(), &echec)) << attendu;
    EXPECT_EQ(echec, attendu);
  }
}

TEST_F(Classes, ANewClassTakesTheDefaultsAndShowsItsLimitsAndHeadCount) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerClasse(Table(), "6A", &r)) << Codes(r);
  // The creation leaves the cursor on the new class, which is how its number is found here and why
  // the later changes to the current class reach it.
  const std::uint32_t n = TypeQo::ArticleCourant(Table()->Curseur());
  const TypeClasse c = Lue(n);
  EXPECT_EQ(c.MaxMatinsTravailles, 8u);
  EXPECT_EQ(c.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(c.ProfPrincipal, profVide);
  EXPECT_EQ(c.ProfPrincipal2, profVide);
  EXPECT_EQ(c.Etablissement, etab);
  // This is the services' HeuresParDefaut, set to 3 in Preparer.
  EXPECT_EQ(c.HeuresEcourteesMatin, 3u);
  // The default limit of 8 reads as "*", no limit, while the 4 entered further down reads as "4".
  // The combined texts join one such mark per limit with a hyphen.
  EXPECT_EQ(TAccesClasses::TexteMaxMatinsTravailles(base, n), "*");
  EXPECT_EQ(TAccesClasses::TexteMaxDemiJournees(base, n), "*-*");
  EXPECT_EQ(TAccesClasses::TexteMaxHeuresParJour(base, n), "*");
  EXPECT_EQ(TAccesClasses::TexteMaxHeures(base, n), "*-*-*");

  // A head count not entered is the computed one (its pupils once the base's head counts are
  // computed), shown as "-".
  ClassesDuGenre();
  ressourcesClasses.AvecEleves = true;
  // Pupils are keyed by kind and number, 2 being the kind of classes throughout these tests.
  eleves.Nombres[{2, n}] = 27;
  InstallerElevesEffectifs(contexte, 0, &eleves);
  // The pupils are already known at this point, but the read still gives 0: head counts are kept
  // values that change only when RecalculerEffectifs runs.
  EXPECT_EQ(TAccesClasses::GetEffectif(base, n), 0u);
  RecalculerEffectifs(base);
  EXPECT_EQ(TAccesClasses::GetEffectif(base, n), 27u);
  EXPECT_EQ(TAccesClasses::EffectifCalcule(base, n), 27u);
  EXPECT_EQ(TAccesClasses::TexteEffectif(base, n), "-");
  // An entered head count wins over the computed one: 31 is returned in place of 27, and the text
  // shows the number instead of "-".
  ASSERT_TRUE(ModifierEffectifClasseCourante(Table(), 31, &r)) << Codes(r);
  EXPECT_EQ(TAccesClasses::GetEffectif(base, n), 31u);
  EXPECT_EQ(TAccesClasses::TexteEffectif(base, n), "31");
  ASSERT_TRUE(ModifierMaxMatinsTravaillesClasseCourante(Table(), 4, &r)) << Codes(r);
  EXPECT_EQ(TAccesClasses::TexteMaxMatinsTravailles(base, n), "4");
  // A number without record gives an empty text, not the "-" of a class whose head count is
  // computed.
  EXPECT_EQ(TAccesClasses::TexteEffectif(base, 4242), "");

  // The name is unique, whatever the case.
  EXPECT_FALSE(CreerClasse(Table(), "6a", &r));
  // "6a" meets the existing "6A" and is refused with 37, the code of a name already taken.
  EXPECT_EQ(Codes(r).CodeSecondaire, 37u);
  Liberer(r);
}

TEST_F(Classes, OlderLayoutsOfTheBaseFileAreCompletedFromTheBase) {
  // (version, reader, establishment kept, shortened days kept)
  for (const auto& [majeur, mineur, lecteur, etablissementLu, ecourtesLus] :
       std::vector<std::tuple<int, int, std::string, bool, bool>>{{10, 5, "TNetClasseAvant1100", false, false},
                                                                   {12, 0, "TNetClasseAvant1300", true, false},
                                                                   {13, 5, "TNetClasseAvant1400", true, true}}) {
    // The new base goes into the fixture's own member, so the helpers, Preparer and finally
    // TearDown work on it without knowing that it was replaced.
    Liberer(base);
    base = brevanor::Creer<ClassesBaseVersion>(&contexte, Chemin(), majeur, mineur);
    base->DefinirEntete(base->EnteteCourante());
    base->DeclarerTablesDe(RegistreGenresTables());
    // Makes sure the version really selects the intended layout before anything is written. The
    // reader is the one with the nearest bound above the version: 12.0 falls under Avant1300, 13.5
    // under Avant1400.
    ASSERT_EQ(Table()->NomLecteur(), lecteur);
    Preparer();
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, "5B");
    c.Effectif = 25;
    c.Etablissement = autreEtab;
    c.JoursEcourtesMatin = 2;
    c.HeuresEcourteesMatin = 5;
    c.JoursConcernesDemiPension = 0x10;
    ASSERT_NE(Ajouter(GenreTableClasse, &c), 0u);
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    // The base is closed and opened again on the same path with the same version, so the record
    // has to come from the files through the old reader and not from memory.
    Liberer(base);
    base = brevanor::Creer<ClassesBaseVersion>(&contexte, Chemin(), majeur, mineur);
    base->DefinirEntete(base->EnteteCourante());
    base->DeclarerTablesDe(RegistreGenresTables());
    TResultat* r = base->LireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
    const std::uint32_t n = TAccesClasses::NumeroDeNom(base, "5B");
    ASSERT_NE(n, 0u) << lecteur;
    const TypeClasse l = Lue(n);
    EXPECT_EQ(l.Effectif, 25u) << lecteur;
    // Version 10.5 has no room for the establishment, so the class receives etab, the services'
    // default. From 12.0 on, the stored autreEtab comes back.
    EXPECT_EQ(l.Etablissement, etablissementLu ? autreEtab : etab) << lecteur;
    EXPECT_EQ(l.JoursEcourtesMatin, ecourtesLus ? 2u : 0u) << lecteur;
    // Only 13.5 keeps the pair 2 and 5. The two older layouts give 0 shortened days and the
    // default of 3 hours.
    EXPECT_EQ(l.HeuresEcourteesMatin, ecourtesLus ? 5u : 3u) << lecteur;
    // The 0x10 written above comes back from none of the three layouts: the half-board days are
    // those of the base each time.
    EXPECT_EQ(l.JoursConcernesDemiPension, TAccesClasses::JoursDemiPensionDeBase(base)) << lecteur;
    // FormeLue is back at 0 whichever reader was used, so a completed record cannot be told from a
    // current one by this field.
    EXPECT_EQ(l.FormeLue, 0u) << lecteur;
  }
}

TEST_F(Classes, WithCalendarsAClassWithoutCalendarFailsItsCheckButNotTheNoClassArticle) {
  ASSERT_NE(TAccesClasses::NumeroVide(base), 0u);  // the default article of a new base
  const std::uint32_t sans = Nouvelle("6A");
  EXPECT_EQ(classesVerifier(Table(), false), "");  // no calendar in the base: 0 is right
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  // The class itself has not changed since the previous check: adding a calendar to the base is
  // enough to make its 0 wrong. Two records now have calendar 0, but the message appears once
  // because the no-class article is exempt.
  const std::string texte = classesVerifier(Table(), false);
  EXPECT_EQ(classesOccurrences(texte, "NumeroCalendrier incorrect pour le Classe "), 1u) << texte;
  EXPECT_NE(texte.find(Formater("N°%d;", {sans})), std::string::npos) << texte;
  // Corrected to the first calendar, and said so; the no-class article keeps none.
  const std::string correction = classesVerifier(Table(), true);
  EXPECT_EQ(classesOccurrences(correction, "Affectation calendrier par defaut pour la Classe "), 1u) << correction;
  EXPECT_EQ(Lue(sans).Calendrier, calendrier);
  EXPECT_EQ(Lue(TAccesClasses::NumeroVide(base)).Calendrier, 0u);
  // A second pass finds nothing more to report, so the correction was written to the base and not
  // merely announced.
  EXPECT_EQ(classesVerifier(Table(), false), "");
}

// The destination knows 6A and 3C. The source brings "6a", the same name in another case, and the
// new "5B", both on a calendar that each attempt maps to a different one of the destination.
TEST_F(Classes, AMergeRefusesAnotherCalendarForAKnownNameAndCreatesNewClassesExtracted) {
  const std::uint32_t calA = CalendrierEssai(base, 1, "A"), calB = CalendrierEssai(base, 2, "B");
  const std::uint32_t sixieme = Nouvelle("6A", calA);
  (void)Nouvelle("3C", calA);
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  const std::uint32_t sCal = CalendrierEssai(autre, 1, "S");
  const auto source = [&](std::string_view nom) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(nullptr, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    c.Calendrier = sCal;
    c.Effectif = 19;
    c.MaxHeuresParJour = 999;  // beyond any day: held to the destination's
    c.JoursEcourtesMatin = 12;
    // The number returned belongs to the source base. It is kept so that its translation can be
    // compared with the destination's number at the end.
    return AjouterDans(autre, GenreTableClasse, &c);
  };
  const std::uint32_t sSixieme = source("6a");
  const std::uint32_t sNouvelle = source("5B");
  // Runs one merge with the source calendar declared equivalent to the calendar given, as though
  // calendars had been merged beforehand. The caller receives the parameters to look up the
  // correspondences and must release them; a null return means that no error was raised.
  const auto fusionner = [&](std::uint32_t vers, TNetParametresFusion*& sortie) {
    auto* parametres = brevanor::Creer<TNetParametresFusion>(0, nullptr);
    parametres->SetBaseSource(autre);
    parametres->SetBaseDestination(base);
    parametres->Genre = 1;
    parametres->Correspondances.CreerCorrespondancesFusion();
    EXPECT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(TCalendrier::Table(autre), sCal, vers));
    TResultat* r = TCustomNetTable::Fusionner(Table(), TAccesClasses::Table(autre), parametres);
    TResultat* cumul = nullptr;
    parametres->TransfererResultat(cumul);
    // An error may come back from the call, from the parameters, or from both as the same object.
    // The pointers are compared so that an object is not added to itself.
    if (r != nullptr && r != cumul) TErreur::AjouterA(r, cumul, "Erreur pendant la fusion");
    sortie = parametres;
    return cumul;
  };
  TNetParametresFusion* parametres = nullptr;
  const std::uint32_t avant = TAccesClasses::Nombre(base);
  // 6A is on calendar A in the destination while the source's calendar now stands for B, so the
  // known name comes with a different calendar.
  TResultat* r = fusionner(calB, parametres);
  std::string attendu;
  // The expected message is taken from the translation key, so the test follows the wording of the
  // loaded language.
  TraduireCle("WinFusionErreurCalendrierClasse", attendu);
  ASSERT_NE(r, nullptr);
  EXPECT_NE(TexteResultat(r).find(attendu), std::string::npos) << TexteResultat(r);
  Liberer(r);
  Liberer(parametres);
  // Nothing was created at all, not even 5B, which had no conflict of its own.
  EXPECT_EQ(TAccesClasses::Nombre(base), avant);

  // With the source calendar mapped to A, both classes agree with the destination: "6a" joins 6A
  // and 5B is created.
  r = fusionner(calA, parametres);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  const std::uint32_t cree = TAccesClasses::NumeroDeNom(base, "5B");
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Lue(cree).EstExtraite, 1);
  EXPECT_EQ(Lue(cree).Calendrier, calA);
  EXPECT_EQ(Lue(cree).Effectif, 19u);
  // Values too large for the grid are reduced, not refused: 999 hours become the steps of one day,
  // and 12 shortened mornings become the number of days.
  EXPECT_EQ(Lue(cree).MaxHeuresParJour, GrilleDeBase(base).PasParJour);
  EXPECT_EQ(Lue(cree).JoursEcourtesMatin, GrilleDeBase(base).NombreJours);
  // The mark of an extracted class is given to the class created by the merge; the one that was
  // already there keeps 0.
  EXPECT_EQ(Lue(sixieme).EstExtraite, 0);
  EXPECT_EQ(TypeQo::ArticleALaPosition(Table()->Curseur(), 1, 4), cree);  // merged classes first
  for (auto [ancien, nouveau] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{sSixieme, sixieme},
                                                                                     {sNouvelle, cree}}) {
    std::uint32_t n = ancien;
    // The merge leaves a correspondence for the joined class as well as for the created one, so
    // records merged later can translate their references to either.
    EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(n, TAccesClasses::Table(autre)));
    EXPECT_EQ(n, nouveau);
  }
  // The parameters point to the source base, so they are released before it.
  Liberer(parametres);
  Liberer(autre);
}

TEST_F(Classes, TheKindGivesEveryAbstractClassOrder) {
  EXPECT_EQ(DefautDeclaration(GenreTableClasse), "");
  EXPECT_EQ(GenreParNom("CLASSE"), &GenreTableClasse);
  // The count is fixed on purpose: an abstract order added to or removed from the list has to be
  // matched here.
  EXPECT_EQ(OrdresAbstraitsClasses().size(), 49u);
  EXPECT_EQ(DefautOrdresAbstraits(GenreTableClasse, OrdresAbstraitsClasses()), "");
}

TEST_F(Classes, OrderReferencesTravelAsIdentsAndNamesAreCut) {
  const std::uint32_t classe = Nouvelle("6A");
  ASSERT_TRUE(Courante(classe));
  // A calendar 0 travels as 0; a deleted calendar sets the conversion flag, answered by 11
  // naming the parameter.
  TPossede<TOrdreDBReseauModal> zero(CreerOrdreGenre(GenreTableClasse, "TOrdreModifierCalendrierClasse", Table(), 0));
  zero->SetCardinal(0, 0);
  TPossede<TOrdreDBReseauModal> zeroLu = Relire("TOrdreModifierCalendrierClasse", Requete(zero.get()));
  EXPECT_FALSE(zero->GetErreurConversion());
  EXPECT_FALSE(zeroLu->GetErreurConversion());
  EXPECT_EQ(zeroLu->GetCardinal(0), 0u);
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  // Adding and changing records may have moved the cursor, and the order being built concerns the
  // current class.
  ASSERT_TRUE(Courante(classe));
  TPossede<TOrdreDBReseauModal> supprime(CreerOrdreGenre(GenreTableClasse, "TOrdreModifierCalendrierClasse", Table(), 0));
  // The number is valid when it is put in the order and loses its record before the request is
  // written, so it is the writing that finds no ident and raises the flag.
  supprime->SetCardinal(0, calendrier);
  ASSERT_TRUE(TCalendrier::Table(base)->AllerA(calendrier));
  ASSERT_EQ(TCalendrier::Table(base)->SupprimerArticleCourant(), nullptr);
  (void)Requete(supprime.get());
  EXPECT_TRUE(supprime->GetErreurConversion());
  EXPECT_EQ(Codes(supprime->Executer()).CodeSecondaire, 11u);

  // A name of 20 characters is cut to 16 by the order's constructor.
  const TParametreOrdre nom{"Nom", std::string_view("ABCDEFGHIJKLMNOPQRST")};
  TPossede<TOrdreDBReseauModal> creation(
      CreerOrdreAbstrait(Table(), "TOrdreCreerClasse", std::span<const TParametreOrdre>(&nom, 1), 0));
  ASSERT_NE(creation, nullptr);
  EXPECT_EQ(Codes(creation->Executer()), (TTroisCodes{}));
  EXPECT_NE(TAccesClasses::NumeroDeNom(base, "ABCDEFGHIJKLMNOP"), 0u);

  // The transformation converts both references, 0 included: a partition 0 arrives with the
  // conversion error, as a missing one does, and is refused (11); a partition of the class
  // itself is refused (4).
  TypePartition propre;
  // The partition belongs to the class that is to be transformed. Its reference converts properly,
  // so the refusal with 4 comes from the rule and not from the conversion.
  propre.Classe = classe;
  const std::uint32_t partition = Ajouter(GenreTablePartition, &propre);
  for (const auto& [numeroPartition, code] :
       std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 11}, {4242, 11}, {partition, 4}}) {
    TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreTableClasse, "TOrdreTransformerClasseEnPartie", Table(), 0));
    o->SetCardinal(0, classe);
    o->SetCardinal(1, numeroPartition);
    TPossede<TOrdreDBReseauModal> lu = Relire("TOrdreTransformerClasseEnPartie", Requete(o.get()));
    EXPECT_EQ(lu->GetCardinal(0), classe);
    // The flag is raised for 0 and 4242 and stays down for the real partition, on the sending side
    // here and on the receiving side just below.
    EXPECT_EQ(o->GetErreurConversion(), numeroPartition != partition) << numeroPartition;
    EXPECT_EQ(lu->GetErreurConversion(), numeroPartition != partition) << numeroPartition;
    // Run as the receiving side does: a number that did not convert refuses (11).
    TPossede<TOrdreDBReseauModal> x(CreerOrdreGenre(GenreTableClasse, "TOrdreTransformerClasseEnPartie", Table(), 0));
    x->SetCardinal(0, classe);
    // A missing partition arrives as 0, so 4242 is replaced by 0 here. The flag carried over from
    // the request is what tells the order that something was lost.
    x->SetCardinal(1, numeroPartition == 4242 ? 0 : numeroPartition);
    x->SetErreurConversion(o->GetErreurConversion());
    EXPECT_EQ(Codes(x->Executer()).CodeSecondaire, code) << numeroPartition;
  }
  // The three attempts were refused, so the class must still be there.
  EXPECT_TRUE(TAccesClasses::Existe(base, classe));
}

TEST_F(Classes, DeletionRunsTheCascadeFirstAndKeepsTheNoClassArticle) {
  const std::uint32_t a = Nouvelle("6A"), b = Nouvelle("6B"), vide = TAccesClasses::NumeroVide(base);
  ClassesDuGenre();
  ressourcesClasses.AjouterPartie(77, a);
  InstallerServicesMoteur(contexte, 0, &moteur);
  // Gives the cascade one absence, number 5, to deal with. The fake notes its calls as step,
  // class, mode and list, which is the text compared below.
  cascades.Listes[std::string(EtapeClasse::Absences)] = {5};
  TResultatParCode* r = nullptr;
  // Check only: the cascade asked in mode 1, nothing written, the engine's statistics kept.
  ASSERT_TRUE(Courante(a));
  EXPECT_TRUE(SupprimerClasseCourante(Table(), true, false, &r, 1)) << Codes(r);
  EXPECT_TRUE(TAccesClasses::Existe(base, a));
  EXPECT_TRUE(moteur.Retraits.empty());
  ASSERT_TRUE(Courante(a));
  EXPECT_TRUE(SupprimerClasseCourante(Table(), true, false, &r)) << Codes(r);
  EXPECT_FALSE(TAccesClasses::Existe(base, a));
  const std::string absences(EtapeClasse::Absences);
  // The check made one call in mode 1, the deletion one call in mode 0: the real run does not
  // repeat the check first.
  EXPECT_EQ(cascades.Appels, (std::vector<std::string>{absences + " " + std::to_string(a) + " 1 5",
                                                        absences + " " + std::to_string(a) + " 0 5"}));
  // The deleted class and its parts leave the engine's statistics.
  EXPECT_EQ(moteur.Retraits, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{2, a}, {3, 77}}));
  // A refused cascade keeps the class.
  cascades.Refus[absences] = 9;
  ASSERT_TRUE(Courante(b));
  EXPECT_FALSE(SupprimerClasseCourante(Table(), false, false, &r));
  // The secondary code is the 9 given by the cascade, passed on unchanged, and the last code is
  // the class concerned.
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleClasse, 9, b}));
  Liberer(r);
  EXPECT_TRUE(TAccesClasses::Existe(base, b));
  // The no-class article goes only when forced.
  ASSERT_TRUE(Courante(vide));
  EXPECT_FALSE(SupprimerClasseCourante(Table(), false, false, &r));
  // The same call that deletes an ordinary class is refused with 38 for this article, whose third
  // argument left at false does not force it.
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleClasse, 38, vide}));
  Liberer(r);
  // Without the cascades nothing is deleted.
  cascades.Refus.clear();
  // The refusal set earlier has just been cleared, so what stops the deletion of 6B now is the
  // absence of the cascades alone. It is answered with the same code 9.
  InstallerCascadesClasses(contexte, 0, nullptr);
  ASSERT_TRUE(Courante(b));
  EXPECT_FALSE(SupprimerClasseCourante(Table(), false, false, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 9u);
  Liberer(r);
  EXPECT_TRUE(TAccesClasses::Existe(base, b));
}

TEST_F(Classes, ACalendarChangeDropsTheAvailabilitiesLeftBehindAndHalfBoardDaysAddUp) {
  const std::uint32_t a = Nouvelle("6A"), b = Nouvelle("6B");
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  TResultatParCode* r = nullptr;
  // An array order leaves its array holding the classes that failed: a new one each time.
  const auto deux = [&] {
    auto classes = CreerPossede<TArrayOfNumero>();
    (void)classes->Ajouter(a);
    (void)classes->Ajouter(b);
    return classes;
  };
  // The temporary array lives until the end of the full expression, so it outlasts the order. No
  // result keeps a reference to it here.
  ASSERT_TRUE(ModifierCalendrierTableauClasses(Table(), *deux(), calendrier, &r)) << Codes(r);
  EXPECT_EQ(Lue(a).Calendrier, calendrier);
  EXPECT_EQ(Lue(b).Calendrier, calendrier);
  // The availabilities and courses that no longer fit: steps of the cascades, each class once.
  cascades.Listes[std::string(EtapeClasse::DisponibilitesHorsCalendrier)] = {9};
  ASSERT_TRUE(ModifierCalendrierTableauClasses(Table(), *deux(), 0, &r)) << Codes(r);
  EXPECT_EQ(cascades.Appels, (std::vector<std::string>{
                                 std::string(EtapeClasse::DisponibilitesHorsCalendrier) + " " + std::to_string(a) + " 0 9",
                                 std::string(EtapeClasse::DisponibilitesHorsCalendrier) + " " + std::to_string(b) + " 0 9"}));

  ASSERT_TRUE(ModifierJoursConcernesDemiPensionTableauClasses(Table(), *deux(), 0x03, &r)) << Codes(r);
  ASSERT_TRUE(AjouterOuRetirerJoursDemiPensionTableauClasses(Table(), *deux(), 0x0C, true, &r)) << Codes(r);
  // Adding is a union of masks: 0x03 with 0x0C gives 0x0F.
  EXPECT_EQ(Lue(a).JoursConcernesDemiPension, 0x0F);
  ASSERT_TRUE(AjouterOuRetirerJoursDemiPensionTableauClasses(Table(), *deux(), 0x05, false, &r)) << Codes(r);
  // Removing takes away just the bits given: 0x0F without 0x05 leaves 0x0A.
  EXPECT_EQ(Lue(b).JoursConcernesDemiPension, 0x0A);
  // A flag given to a procedure goes in as the record's byte.
  ASSERT_TRUE(ModifierTravailEnDemiJourneeClasse(Table(), a, true, &r)) << Codes(r);
  EXPECT_EQ(Lue(a).TravailEnDemiJournee, 1);
}

TEST_F(Classes, ShortenedDaysEstablishmentAndMainTeachersHaveTheirTextsAndDumpItems) {
  const std::uint32_t n = Nouvelle("6A");
  const std::uint32_t pasParJour = GrilleDeBase(base).PasParJour;
  services.Heures = {{4, "10:00"}, {pasParJour - 2, "16:00"}};
  services.Etablissements[autreEtab] = "Lycée Nord";
  // Rewrites the whole record after changing some fields, so what an earlier step wrote stays. The
  // dumps below rely on this: they show the shortened days of the last row of the table.
  const auto ecrire = [&](const auto& changer) {
    TypeClasse c = Lue(n);
    changer(c);
    ASSERT_TRUE(TypeQo::Modifier(Table()->Curseur(), n, &c));
  };
  // (shortened mornings, their step, shortened afternoons, their steps) -> text
  for (const auto& [joursMatin, pasMatin, joursApresMidi, pasApresMidi, texte] :
       std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::string>>{
           {0, 4, 0, 2, "*-*"},
           {2, 0, 1, 2, "*-1<=16:00"},
           {2, 4, 0, 2, "2>=10:00-*"},
           {2, 4, 1, 2, "2>=10:00-1<=16:00"}}) {
    ecrire([&](TypeClasse& c) {
      c.JoursEcourtesMatin = joursMatin;
      c.HeuresEcourteesMatin = pasMatin;
      c.JoursEcourtesApresMidi = joursApresMidi;
      c.HeuresEcourteesApresMidi = pasApresMidi;
    });
    EXPECT_EQ(TAccesClasses::TexteJoursEcourtes(base, n), texte);
  }
  EXPECT_EQ(TAccesClasses::TexteJoursEcourtes(base, 4242), "");
  ecrire([&](TypeClasse& c) { c.Etablissement = autreEtab; });
  EXPECT_EQ(TAccesClasses::TexteEtablissement(base, n), "Lycée Nord");
  // Bits 18 and 19 of the mask select these two items, and the others stay out of the text.
  EXPECT_EQ(DecrireArticle(Table(), n, (1u << 18) | (1u << 19)),
            "Classe : Etablissement = Lycée Nord JoursEcourtes = 2>=10:00-1<=16:00;");
  // With a depth, the calendar named is dumped below by its label alone, the establishment never.
  const std::uint32_t calendrier = CalendrierEssai(base, 1, "Annuel");
  ecrire([&](TypeClasse& c) { c.Calendrier = calendrier; });
  // Bits 11 and 18 ask for the calendar and the establishment. The text equals the one without
  // depth, followed on a new line by the calendar's dump at depth 0, where the descent stops.
  EXPECT_EQ(DecrireArticle(Table(), n, (1u << 11) | (1u << 18), {}, 0, 1),
            DecrireArticle(Table(), n, (1u << 11) | (1u << 18)) + "\r\n" +
                DecrireArticle(TCalendrier::Table(base), calendrier, 1u << 3, {}, 2, 0));

  // The main teachers: the first's text, the separator and the second's when it has one; an
  // abbreviation replaces a name unless it is blank.
  ClassesDuGenre();
  const std::uint32_t sansNom = AjouterNombre(GenresRessourcesEssai[0], 2);
  ressourcesClasses.Noms = {{{0, profVide}, "(aucun)"}, {{0, prof}, "Dupont"}, {{0, sansNom}, ""}};
  // The abbreviation of profVide is made of spaces, so "(aucun)" remains even when abbreviations
  // are asked, whereas Dupont becomes DUP.
  services.Abreviations = {{prof, "DUP"}, {profVide, "  "}};
  // In the second row the second teacher has an empty name: neither it nor the separator is
  // written, and the count of named teachers falls to 1.
  for (const auto& [premier, second, abreviation, texte, nommes] :
       std::vector<std::tuple<std::uint32_t, std::uint32_t, bool, std::string, std::uint32_t>>{
           {profVide, prof, false, "(aucun), Dupont", 2},
           {prof, sansNom, false, "Dupont", 1},
           {profVide, prof, true, "(aucun), DUP", 2}}) {
    ecrire([&](TypeClasse& c) {
      c.ProfPrincipal = premier;
      c.ProfPrincipal2 = second;
    });
    EXPECT_EQ(TAccesClasses::NomsProfsPrincipaux(base, n, 0, abreviation, ", "), texte);
    EXPECT_EQ(TAccesClasses::NombreProfsPrincipauxNommes(base, n), nommes) << texte;
  }
  // The last row left prof as second main teacher and profVide as first, so the question covers
  // both places. sansNom was overwritten by that row.
  EXPECT_TRUE(TAccesClasses::AProfPrincipal(base, n, prof));
  EXPECT_FALSE(TAccesClasses::AProfPrincipal(base, n, sansNom));
}

TEST_F(Classes, TheKindAnswersTheClassReadsOfTheClassServicesAndPassesTheOthersOn) {
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  const std::uint32_t a = Nouvelle("6A", calendrier);
  // This fake stands behind the kind's link and knows group 77 only, so an answer about a class
  // can come from nowhere but the base.
  TFaussesClasses avant;
  avant.AjouterGroupe(77);
  avant.Noms[{1, 77}] = "G";
  ServicesClasses(contexte, 0).Classes = &avant;
  IRessourcesClasses* c = InstallerClassesDuGenre(base);
  ASSERT_NE(c, &avant);
  EXPECT_EQ(InstallerClassesDuGenre(base), c);  // one link in front
  const std::uint32_t vide = TAccesClasses::NumeroVide(base);
  EXPECT_TRUE(c->Existe(2, a));
  // The no-class article is a record of the table, yet it is not announced as existing nor listed
  // among the resources. NumeroVide is the way to reach it.
  EXPECT_FALSE(c->Existe(2, vide));
  EXPECT_EQ(c->NumeroVide(2), vide);
  EXPECT_EQ(c->ListeRessources(2), std::vector<std::uint32_t>{a});
  EXPECT_EQ(c->Nom(2, a), "6A");
  EXPECT_EQ(c->Calendrier(2, a), calendrier);
  // Kind 1 is not the class kind, so the question goes on to the fake behind the link.
  EXPECT_TRUE(c->Existe(1, 77));
  EXPECT_EQ(c->Nom(1, 77), "G");
  EXPECT_EQ(TCalendrier::DeRessource(base, 2, a), calendrier);
  // A change made through the interface ends in the stored record, as the next read shows.
  TResultat* r = c->ModifierCalendrierClasses({a}, 0, 0);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  EXPECT_EQ(Lue(a).Calendrier, 0u);
  RetirerClassesDuGenre(base);
  EXPECT_EQ(ServicesClasses(contexte, 0).Classes, &avant);
  // avant is local to this test, so its address must leave the context before the test returns.
  ServicesClasses(contexte, 0) = {};
}

// Classes among courses, parts and groups: the classes are records of their kind, the parts
// and groups records described again to the fake, the components and courses records.
class ClassesLiees : public BaseClassesEssai {
 protected:
  // The kind's link is added after the parent has prepared its base and services, and TearDown
  // removes it before the parent takes them down.
  void SetUp() override {
    BaseClassesEssai::SetUp();
    ASSERT_NE(InstallerClassesDuGenre(base), nullptr);
    InstallerElevesEffectifs(contexte, 0, &eleves);
  }
  void TearDown() override {
    InstallerElevesEffectifs(contexte, 0, nullptr);
    RetirerClassesDuGenre(base);
    BaseClassesEssai::TearDown();
  }
  std::uint32_t Classe(std::string_view nom) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    return Ajouter(GenreTableClasse, &c);
  }
  // Creates a course with a single resource, for the whole year unless weeks are given. A test
  // adds further resources to it with AjouterRelation.
  std::uint32_t CoursDe(std::uint8_t genre, std::uint32_t ressource,
                        const TypeDomaineHebdomadaire& semaines = TypeDomaineHebdomadaire::AnneeEntiere()) {
    const std::uint32_t c = CreerCours(Modele());
    EXPECT_NE(c, 0u);
    AjouterRelation(c, genre, ressource, semaines);
    return c;
  }

  TFauxElevesEffectifs eleves;
};

TEST_F(ClassesLiees, TheCoursesOfAClassOfItsPartsAndOfTheirGroupsAndTheirFitToACalendar) {
  const std::uint32_t a = Classe("6A"), b = Classe("6B");
  const std::uint32_t partie = NouvellePartie(a, 1);
  const std::uint32_t groupe = NouveauGroupe();
  NouvelleComposante(groupe, 3, partie);
  const std::uint32_t coursA = CoursDe(2, a), coursPartie = CoursDe(3, partie), coursB = CoursDe(2, b);
  AjouterRelation(coursA, 2, b);
  EXPECT_EQ(TAccesClasses::CoursDeClasses(base, {a}), (std::vector<std::uint32_t>{coursA, coursPartie}));
  // Courses placed directly on the classes come before those of their parts, though coursPartie
  // was created before coursB. coursA has both classes and appears once, and the unknown 4242 adds
  // nothing.
  EXPECT_EQ(TAccesClasses::CoursDeClasses(base, {b, a, 4242}),
            (std::vector<std::uint32_t>{coursA, coursB, coursPartie}));

  // Without calendar every week of the year is asked: a course of the group of a part of the
  // class, on part of the year, does not fit.
  EXPECT_FALSE(TAccesClasses::CoursLiesAvecCalendrier(base, a, 0));
  (void)CoursDe(1, groupe, Semaines(1, 20));
  // The new course is reached from the class through its part and the group built on that part. 6B
  // has no tie to that group and is unaffected.
  EXPECT_TRUE(TAccesClasses::CoursLiesAvecCalendrier(base, a, 0));
  EXPECT_FALSE(TAccesClasses::CoursLiesAvecCalendrier(base, b, 0));
  // With a calendar, weeks that fill the periods they meet fit; a few weeks of one do not.
  const std::uint32_t calendrier = CalendrierEnDeuxPeriodes();
  // The course on weeks 1 to 20 is still there, but it fills the periods it meets. Weeks 5 to 10,
  // added next, cover just a portion of one and change the answer.
  EXPECT_FALSE(TAccesClasses::CoursLiesAvecCalendrier(base, a, calendrier));
  (void)CoursDe(3, partie, Semaines(5, 10));
  EXPECT_TRUE(TAccesClasses::CoursLiesAvecCalendrier(base, a, calendrier));
  EXPECT_FALSE(TAccesClasses::CoursLiesAvecCalendrier(base, b, calendrier));
}

TEST_F(ClassesLiees, TheUsageMaskTellsWhatRefersToTheClassForTheBitsAsked) {
  const std::uint32_t a = Classe("6A"), b = Classe("6B");
  std::uint32_t vide = TAccesClasses::NumeroVide(base);
  // The test needs a no-class article and makes one when the base has none.
  if (vide == 0) vide = Classe("");
  const std::uint32_t partie = NouvellePartie(a, 1);
  (void)CoursDe(3, partie);
  (void)CoursDe(2, b);
  TypeDisponibilite d = InitialiserDisponibilite();
  // An availability names its owner by kind and number together, so both are needed for it to
  // count as a use of this class.
  d.GenreArticle = GA_Classe;
  d.NumeroArticle = a;
  d.PlaceFin = 1;
  d.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
  ASSERT_NE(Ajouter(GenreDisponibilite, &d), 0u);
  eleves.Nombres[{2, a}] = 3;
  constexpr std::uint32_t tout = 0xFFFFFF;
  // The course is on the part, not on the class, hence UC_CoursLies without UC_Cours. The same
  // course makes the part and its partition used. UC_Groupes joins the mask once the class enters
  // a group.
  const std::uint32_t attendu =
      UC_Disponibilites | UC_Parties | UC_CoursLies | UC_Eleves | UC_PartitionsUtilisees | UC_PartiesUtilisees;
  EXPECT_EQ(TAccesClasses::Usages(base, a, tout), attendu);
  const std::uint32_t groupe = NouveauGroupe();
  NouvelleComposante(groupe, 2, a);
  EXPECT_EQ(TAccesClasses::Usages(base, a, tout), attendu | UC_Groupes);
  // Only the bits asked; the no-class article; the current class.
  EXPECT_EQ(TAccesClasses::Usages(base, a, UC_Vide | UC_Cours | UC_PartiesUtilisees), UC_PartiesUtilisees);
  EXPECT_EQ(TAccesClasses::Usages(base, vide, tout), UC_Vide);
  ASSERT_TRUE(TAccesClasses::Table(base)->AllerA(b));
  // 6B has its course directly and no parts, so UC_Cours stands alone.
  EXPECT_EQ(TAccesClasses::UsagesCourante(base, tout), UC_Cours);
  EXPECT_EQ(TAccesClasses::Usages(base, 4242, tout), 0u);
}

TEST_F(ClassesLiees, SelectionsByAFieldAndTheGroupsOfAClassAndOfItsParts) {
  // 6B is created before 6A so that the order of the names differs from the order of creation,
  // which lets the selections below show which one they follow.
  const std::uint32_t b = Classe("6B"), a = Classe("6A");
  const std::uint32_t prof = AjouterRessource(0);
  const auto ecrire = [&](std::uint32_t n, const auto& changer) {
    TypeClasse c;
    ASSERT_TRUE(TAccesClasses::LireArticle(base, n, c));
    changer(c);
    ASSERT_TRUE(TypeQo::Modifier(TAccesClasses::Table(base)->Curseur(), n, &c));
  };
  ecrire(a, [&](TypeClasse& c) {
    c.ProfPrincipal2 = prof;
    EcrireTexteCourt(&c.NomDivisionGEP, LongueurNomDivisionGEP, "6eme a");
  });
  ecrire(b, [&](TypeClasse& c) {
    c.ProfPrincipal = prof;
    EcrireTexteCourt(&c.NomDivisionGEP, LongueurNomDivisionGEP, "6EME A");
  });
  using V = std::vector<std::uint32_t>;
  EXPECT_EQ(TAccesClasses::ClassesDeProfPrincipaux(base, prof), (V{a, b}));  // in the order of the names
  EXPECT_EQ(TAccesClasses::ClassesDeProfPrincipal(base, prof), V{b});
  EXPECT_EQ(TAccesClasses::ClassesDeProfPrincipal2(base, prof), V{a});
  // Counts the first main teacher's place alone: prof is also the second teacher of 6A, which is
  // not included.
  EXPECT_EQ(TAccesClasses::NombreDeProfPrincipal(base, prof), 1u);
  EXPECT_EQ(TAccesClasses::NombreDeProfPrincipal2(base, 4242), 0u);
  EXPECT_EQ(TAccesClasses::ChercherParNomDivisionGEP(base, "6EME A"), b);  // the case counts
  // "6Eme A" differs in case from both stored texts, so neither class is found and the answer is
  // 0.
  EXPECT_EQ(TAccesClasses::ChercherParNomDivisionGEP(base, "6Eme A"), 0u);
  // The names follow the order of the list given, not the alphabet. The separator comes after
  // every name, the last included, and a missing class leaves no trace.
  EXPECT_EQ(TAccesClasses::NomsDeClasses(base, {b, a, 4242}, "/"), "6B/6A/");

  // The groups of the class, then those of its parts in part order, once each unless repeats
  // are kept.
  const std::uint32_t p = NouvellePartie(a, 1), q = NouvellePartie(a, 2);
  const std::uint32_t g1 = NouveauGroupe(), g2 = NouveauGroupe();
  NouvelleComposante(g1, 2, a);
  NouvelleComposante(g2, 3, p);
  NouvelleComposante(g1, 3, q);
  NouvelleComposante(g2, 3, q);
  EXPECT_EQ(TAccesClasses::GetPartiesDeClasse(base, a), (V{p, q}));
  EXPECT_EQ(TAccesClasses::GetGroupes(base, a, false, false), V{g1});
  EXPECT_EQ(TAccesClasses::GetGroupes(base, a, true, false), (V{g1, g2}));
  // g1 comes from the class, g2 from part p, then g1 and g2 again from part q. Without repeats the
  // two from q disappear, which gives the shorter list above.
  EXPECT_EQ(TAccesClasses::GetGroupes(base, a, true, true), (V{g1, g2, g1, g2}));
  EXPECT_TRUE(TAccesClasses::GetGroupes(base, 4242, true, true).empty());
}

}  // namespace brevanor::test
