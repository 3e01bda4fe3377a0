// Teachers: the default teachers, the name key and name formats, the stored record and the
// reading of broken references, the texts of the limits, the computed values brought up to
// date lazily, the checks and their corrections, the merge from another base, the usages and
// the teacher reads of the class services.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "core/objects/Duree.h"
#include "core/objects/Format.h"
#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/FauxMoteur.h"
#include "model/FauxServicesClasses.h"
#include "model/GenresEssai.h"
#include "model/OutilsClasses.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGrille.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/OutilsProfesseurs.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/courses/ProfesseursRessources.h"
#include "model/courses/Ressources.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/Fusion.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetQo.h"
#include "platform/Dates.h"

namespace brevanor::test {

namespace {

// The statuses, until their kind comes: a number each.
constexpr std::array professeursCivChamps{
    ChampEntier("Ident", offsetof(TypeNombreEssai, Ident), 0),
    ChampEntier("Valeur", offsetof(TypeNombreEssai, Valeur), 4),
};
// The two whole numbers sit at network offsets 0 and 4 and so fill the 8 bytes of TailleReseau.
// Their memory offsets come from offsetof, so a change to TypeNombreEssai moves them along with
// TailleMemoire.
constinit const TGenreTable GenreStatutProfesseursEssai{
    .Nom = "STATUT", .ClasseTable = "TNetStatutEssai", .Module = 943,
    .TailleMemoire = sizeof(TypeNombreEssai), .TailleReseau = 8, .Champs = professeursCivChamps};

// A civility of the stand-in kind.
const TypeCivilite professeursCivilite{};

// A base that announces the version it is given instead of the program's own. The tests hand
// EnteteCourante to DefinirEntete, so the chosen version decides which teacher reader the base
// takes: 10.5 gives TNetProfesseurAvant1100.
class ProfesseursBaseVersion : public TNetBaseZoK {
 public:
  ProfesseursBaseVersion(TContexteApplication* c, const std::string& chemin, std::uint8_t majeur, std::uint8_t mineur)
      : TNetBaseZoK(c, 0, chemin, ".ZOK", nullptr, nullptr), Majeur(majeur), Mineur(mineur) {}
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", Majeur, Mineur, 0, 0); }

  // Read at each call of EnteteCourante, so a test may change them on an open base before saving
  // it: opened as 10.5, then written as 14.0.
  std::uint8_t Majeur, Mineur;  // the version the base writes
};

// Reads four bytes in the machine's own order. The copy through memcpy is needed because a byte
// buffer promises no alignment for a 32-bit read. The caller must keep decalage + 4 within the
// buffer.
std::uint32_t professeursEntier(const std::uint8_t* octets, std::size_t decalage) {
  std::uint32_t v = 0;
  std::memcpy(&v, octets + decalage, 4);
  return v;
}

}  // namespace

// The fixture of these tests: a base with the default articles, teacher services that the test
// fills by hand, and a settable time grid. The context holds plain pointers to the members
// services and grille, so TearDown takes both away before they are destroyed.
class Professeurs : public BaseGenresEssai {
 protected:
  void SetUp() override {
    EnregistrerGenresPersonnesEssai();
    // The kind is registered when its name is still unknown, since SetUp runs again for each test
    // of the process. It goes before BaseGenresEssai::SetUp, so that the registry already holds
    // the kind when the fixture's base is prepared.
    for (const TGenreTable* g : {&GenreStatutProfesseursEssai})
      if (GenreParNom(g->Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(*g)) << DefautDeclaration(*g);
      }
    BaseGenresEssai::SetUp();
    InstallerServicesProfesseurs(contexte, 0, &services);
    CreerParDefaut();
  }
  // The order of the list matters: the empty teacher refers to the no-discipline and no-subject
  // articles, so these must exist before the teachers are made. Tests that replace the base call
  // this again, as the new base starts without them.
  void CreerParDefaut() {
    // As a new base does: the no-discipline and no-subject articles, then the two teachers.
    for (const auto& [genre, classe] : std::vector<std::pair<const TGenreTable*, const char*>>{
             {&GenreDiscipline, "TOrdreCreerDisciplinesParDefaut"},
             {&GenreMatiere, "TOrdreCreerMatieresParDefaut"},
             {&GenreTableProfesseur, "TOrdreCreerProfesseursParDefaut"}}) {
      TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(*genre, classe, Table(*genre), 0));
      // Empty codes mean that the order succeeded. A fatal failure here leaves this helper and not
      // the calling test, which then goes on with an incomplete base.
      ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{})) << classe;
    }
  }
  void TearDown() override {
    InstallerServicesProfesseurs(contexte, 0, nullptr);
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseGenresEssai::TearDown();
  }
  TNetGenre* Table() const { return TAccesProfesseurs::Table(base); }
  using BaseGenresEssai::Table;
  // A teacher created through its creation order; its number, 0 when refused (result kept).
  std::uint32_t Nouveau(std::string_view nom, std::string_view prenom = {}, TTroisCodes* codes = nullptr) {
    // InitialiserArticle comes first because it gives the record its starting references, such as
    // the no-discipline article of this base. The names are then written over it, cut to the
    // lengths of their fields.
    TypeProfesseur p;
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, nom);
    EcrireTexteCourt(&p.Prenom, LongueurPrenomProfesseur, prenom);
    return Creer(p, codes);
  }
  // Passing codes says that a refusal may be expected: the codes are handed back and nothing is
  // reported. Without it a refusal fails the test with the table's last error. The result is freed
  // in both cases, after its codes have been read.
  std::uint32_t Creer(const TypeProfesseur& p, TTroisCodes* codes = nullptr) {
    TResultatParCode* r = nullptr;
    const bool cree = CreerProfesseurSurModele(Table(), p, &r, 0);
    if (codes != nullptr) *codes = Codes(r);
    if (!cree && codes == nullptr) ADD_FAILURE() << "refused: " << Codes(r) << " " << Table()->DernierEchec();
    Liberer(r);
    // The new number is read from the cursor, which the creation leaves on the record just made.
    // It must be taken before anything else moves that cursor.
    return cree ? TypeQo::ArticleCourant(Table()->Curseur()) : 0;
  }
  // Returns a copy, so changing it touches nothing until it is given to Modifier. A missing number
  // fails the test without stopping it, and the record returned then holds no teacher's values.
  TypeProfesseur Lu(std::uint32_t n) const {
    TypeProfesseur p;
    EXPECT_TRUE(TAccesProfesseurs::LireArticle(base, n, p)) << n;
    return p;
  }
  // Sets a grid of 40 steps a day over five days, each step lasting the given minutes: Grille(15)
  // makes 4 steps an hour, Grille(60) makes one. It can be called again within a test, as the
  // services keep pointing to the same member.
  void Grille(std::uint32_t minutes) {
    grille.Valeur = GrilleEssai(minutes, 40, {0, 1, 2, 3, 4});
    ServicesParametres(contexte, 0).Grille = &grille;
  }

  TFauxServicesProfesseurs services;
  TGrilleFixe grille;
};

TEST_F(Professeurs, ANewBaseHasTheEmptyAndTheNotDesignatedTeacherOnce) {
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base), nonDesigne = TAccesProfesseurs::NumeroNonDesigne(base);
  ASSERT_NE(vide, 0u);
  ASSERT_NE(nonDesigne, 0u);
  EXPECT_FALSE(TAccesProfesseurs::NomNonDesigne().empty());
  EXPECT_EQ(TAccesProfesseurs::GetNom(base, nonDesigne), TAccesProfesseurs::NomNonDesigne());
  EXPECT_EQ(Lu(vide).MatierePref, TMatiere::NumeroVide(base));
  EXPECT_EQ(Lu(vide).Discipline, TDiscipline::NumeroVide(base));
  const std::uint32_t nouveau = Nouveau("Dupont");
  ASSERT_NE(nouveau, 0u);
  for (const auto& [numero, attendu] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
           {nonDesigne, OccurencesProfesseurNonDesigne}, {nouveau, 1}, {9999, 0}}) {
    // A number without a record counts 0 simultaneous courses, an ordinary new teacher 1, and the
    // not-designated teacher a constant of its own.
    EXPECT_EQ(TAccesProfesseurs::NombreSimultane(base, numero), attendu) << numero;
  }
  // Run again, the default order finds both and adds nothing.
  const std::uint32_t avant = TAccesProfesseurs::Nombre(base);
  TPossede<TOrdreDBReseauModal> defaut(CreerOrdreGenre(GenreTableProfesseur, "TOrdreCreerProfesseursParDefaut", Table(), 0));
  EXPECT_EQ(Codes(defaut->Executer()), (TTroisCodes{}));
  EXPECT_EQ(TAccesProfesseurs::Nombre(base), avant);
  // A teacher named as the not-designated one in another case is not it.
  TypeProfesseur p = Lu(nouveau);
  EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "x" + TAccesProfesseurs::NomNonDesigne());
  EXPECT_FALSE(TAccesProfesseurs::EstNonDesigne(p));
  EXPECT_TRUE(TAccesProfesseurs::EstNonDesigne(Lu(nonDesigne)));
}

// The key joins name and first name without regard to case. "martin" is refused once "Martin"
// exists, while "Martin" with the first name "Paul" is another key and is accepted.
TEST_F(Professeurs, NamesAreUniqueWhateverTheirCaseAndTheFirstNameTellsApart) {
  const std::uint32_t martin = Nouveau("Martin");
  ASSERT_NE(martin, 0u);
  TTroisCodes codes;
  // The codes are asked for because the refusal is the expected outcome; without them Creer would
  // record a failure.
  EXPECT_EQ(Nouveau("martin", "", &codes), 0u);
  EXPECT_EQ(codes.CodeSecondaire, 37u) << codes;
  const std::uint32_t paul = Nouveau("Martin", "Paul");
  EXPECT_NE(paul, 0u);
  // Searching by name and first name ignores case; the name alone must match exactly and
  // have no first name.
  ASSERT_TRUE(TAccesProfesseurs::ChercherNomPrenom(base, "MARTIN", "paul"));
  EXPECT_EQ(TAccesProfesseurs::NumeroCourant(base), paul);
  ASSERT_TRUE(TAccesProfesseurs::ChercherNomSeul(base, "Martin"));
  EXPECT_EQ(TAccesProfesseurs::NumeroCourant(base), martin);
  EXPECT_FALSE(TAccesProfesseurs::ChercherNomSeul(base, "martin"));
  EXPECT_FALSE(TAccesProfesseurs::ChercherNomPrenom(base, "Martine", ""));

  // An array's teachers from the last, each current in turn, the missing ones skipped, the walk
  // stopped at the first false; the position kept.
  const std::array<std::uint32_t, 3> tableau{martin, 9999, paul};
  ASSERT_TRUE(Table()->AllerA(martin));
  // The array is walked as paul, 9999, martin. When the callback accepts paul, 9999 is skipped and
  // martin is visited too; the result is true although the callback answers false for martin. When
  // it accepts nobody, the walk ends on paul and the result is false.
  for (const auto& [vraiPour, attendu, vus] : std::vector<std::tuple<std::uint32_t, bool, std::vector<std::uint32_t>>>{
           {paul, true, {paul, martin}}, {0, false, {paul}}}) {
    std::vector<std::uint32_t> visites;
    EXPECT_EQ(TAccesProfesseurs::PourChaqueDuTableau(base, tableau,
                                                     [&](std::uint32_t n) {
                                                       // Notes the table's current record and not the
                                                       // argument n, which shows that the walk has moved
                                                       // the table onto the teacher before calling.
                                                       // Accessors that read the current record can
                                                       // therefore be used in the callback.
                                                       visites.push_back(TAccesProfesseurs::NumeroCourant(base));
                                                       return n == vraiPour;
                                                     }),
              attendu);
    EXPECT_EQ(visites, vus);
    EXPECT_EQ(TAccesProfesseurs::NumeroCourant(base), martin);
  }
  // An empty array gives true without a call, since this callback would have answered false.
  EXPECT_TRUE(TAccesProfesseurs::PourChaqueDuTableau(base, {}, [](std::uint32_t) { return false; }));
}

TEST_F(Professeurs, NameFormatsWithAndWithoutCivility) {
  TypeProfesseur p;
  EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "Dupont");
  EcrireTexteCourt(&p.Prenom, LongueurPrenomProfesseur, "paul");
  // Each row holds a format, the text with the civility "M." and the text without one. An empty
  // civility takes its space or parentheses away with it: format 10 gives "Dupont paul (M.)" or
  // just "Dupont paul". Numbers outside the known formats, here 11 and -1, give an empty text.
  const std::tuple<std::int32_t, std::string, std::string> cas[] = {
      {0, "Dupont", "Dupont"},
      {1, "paul", "paul"},
      {2, "Dupont paul", "Dupont paul"},
      {3, "Dupont P.", "Dupont P."},
      {4, "DP", "DP"},
      {5, "M. Dupont paul", "Dupont paul"},
      {6, "M. Dupont P.", "Dupont P."},
      {7, "M. Dupont", "Dupont"},
      {8, "paul Dupont", "paul Dupont"},
      {9, "M. paul Dupont", "paul Dupont"},
      {10, "Dupont paul (M.)", "Dupont paul"},
      {11, "", ""},
      {-1, "", ""},
  };
  for (const auto& [format, avec, sans] : cas) {
    EXPECT_EQ(TAccesProfesseurs::FormaterNom(p, format, "M."), avec) << format;
    EXPECT_EQ(TAccesProfesseurs::FormaterNom(p, format, ""), sans) << format;
  }
  // Initials: one letter takes a point; the empty teacher has none.
  const std::uint32_t dupont = Nouveau("dupont"), dupontPaul = Nouveau("dupont", "paul");
  // The initials are put in capitals whatever the stored case: "dupont" alone gives "D.", and with
  // "paul" it gives "DP".
  EXPECT_EQ(TAccesProfesseurs::GetNomFormate(base, dupont, 4), "D.");
  EXPECT_EQ(TAccesProfesseurs::GetNomFormate(base, dupontPaul, 4), "DP");
  EXPECT_EQ(TAccesProfesseurs::GetNomFormate(base, TAccesProfesseurs::NumeroVide(base), 4), "");
  EXPECT_EQ(TAccesProfesseurs::GetNomFormate(base, 9999, 0), "");
  // Through the base, the civility's label comes from the teacher's civility.
  const std::uint32_t civilite = Ajouter(GenreCivilite, &professeursCivilite);
  // The label is filed under the number of the civility record just added. The teacher must carry
  // that same number for format 9 to find "Mme".
  services.Civilites[civilite] = "Mme";
  TypeProfesseur avecCivilite = Lu(dupontPaul);
  avecCivilite.Civilite = civilite;
  // Modifier returns an error object when it refuses and null when the change is made, hence the
  // comparison with nullptr.
  ASSERT_EQ(Table()->Modifier(dupontPaul, &avecCivilite), nullptr);
  EXPECT_EQ(TAccesProfesseurs::GetNomFormate(base, dupontPaul, 9), "Mme paul dupont");
  // Lists: in the array's order after a separator, or in the order of an index.
  const std::array<std::uint32_t, 2> liste{dupontPaul, dupont};
  EXPECT_EQ(TAccesProfesseurs::TexteNoms(base, liste, 2, " / "), "dupont paul / dupont");
  // Format 0 is the name alone, so both teachers read the same and this line cannot tell their
  // order. The next check does: in format 1 the teacher without a first name comes first, although
  // the array puts it second.
  EXPECT_EQ(TAccesProfesseurs::TexteListe(base, liste, 0, 3), "dupont, dupont");
  // No separator while the text is still empty (dupont has no first name).
  EXPECT_EQ(TAccesProfesseurs::TexteListe(base, liste, 1, 3), "paul");
}

TEST_F(Professeurs, TheStoredRecordRoundTripsWithoutItsComputedFields) {
  const std::uint32_t matiere = AjouterMatiere("Maths");
  TypeProfesseur p;
  TAccesProfesseurs::InitialiserArticle(base, p);
  EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "Dupont");
  // Fills the comment to its limit of 255 characters, the most that a one-byte length can state.
  // The byte at offset 368 must then read 255.
  EcrireTexteCourt(&p.Commentaire, 255, std::string(255, 'c'));
  p.NombreDOccurences = 3;
  p.QuotiteService = 18.0 / 24;
  p.MaxHeuresParJour = 12;
  p.MatierePref = matiere;
  p.HeuresEcourteesApresMidi = 5;
  p.JoursConcernesDemiPension = 0x15;
  p.NoteInspection = 14.5;
  // AHE, EstExtrait and DemiJourneesAbsence get values other than zero on purpose: reading them
  // back as zero then proves that they were not stored.
  p.AHE = 0.25;
  p.EstExtrait = 1;
  p.DemiJourneesAbsence = 4;
  std::array<std::uint8_t, TailleReseauProfesseur> reseau{};
  std::string echec;
  ASSERT_TRUE(ConvertirVersReseau(GenreTableProfesseur, base, &p, reseau.data(), &echec)) << echec;
  // A short text is stored as a length byte followed by its characters: 6 at offset 4, then
  // "Dupont" from offset 5.
  EXPECT_EQ(reseau[4], 6);
  EXPECT_EQ(reseau[5], 'D');
  EXPECT_EQ(professeursEntier(reseau.data(), 160), 3u);
  double quotite = 0;
  std::memcpy(&quotite, reseau.data() + 192, 8);
  EXPECT_EQ(quotite, 18.0 / 24);
  EXPECT_EQ(professeursEntier(reseau.data(), 200), 12u);
  EXPECT_EQ(reseau[368], 255);
  // The subject is stored by its ident and not by its record number, and the reading turns it back
  // into a number. The two need not be equal, so the expected value goes through GetIdent.
  EXPECT_EQ(professeursEntier(reseau.data(), 720), TMatiere::GetIdent(base, matiere));
  EXPECT_EQ(professeursEntier(reseau.data(), 740), 5u);
  EXPECT_EQ(reseau[744], 0x15);

  TypeProfesseur lu;
  ASSERT_TRUE(ConvertirVersMemoire(GenreTableProfesseur, base, reseau.data(), &lu, &echec)) << echec;
  EXPECT_EQ(lu.EstExtrait, 0);
  EXPECT_EQ(lu.AHE, 0.0);
  EXPECT_EQ(lu.DemiJourneesAbsence, 0u);
  EXPECT_EQ(lu.MatierePref, matiere);
  EXPECT_EQ(lu.NoteInspection, 14.5);
  std::array<std::uint8_t, TailleReseauProfesseur> encore{};
  ASSERT_TRUE(ConvertirVersReseau(GenreTableProfesseur, base, &lu, encore.data(), &echec)) << echec;
  // Compares the whole records byte for byte, so anything left behind a short text or between two
  // fields must be written the same way both times. Both buffers start at zero.
  EXPECT_EQ(encore, reseau);
}

TEST_F(Professeurs, ReadFromTheBaseFileAnUnknownCivilityIsReportedAndAnUnknownSubjectIsTheNoSubjectArticle) {
  TypeProfesseur p;
  TAccesProfesseurs::InitialiserArticle(base, p);
  EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "Dupont");
  std::array<std::uint8_t, TailleReseauProfesseur> reseau{};
  ASSERT_TRUE(ConvertirVersReseau(GenreTableProfesseur, base, &p, reseau.data()));
  const std::uint32_t inconnu = 4242;
  // 4242 is written straight into the network form because it is the ident of no record. Going
  // through the memory record would need a number that already leads to an ident.
  std::memcpy(reseau.data() + 164, &inconnu, 4);  // civility
  std::memcpy(reseau.data() + 720, &inconnu, 4);  // subject
  ASSERT_EQ(professeursEntier(reseau.data(), 356), 0u);  // no establishment
  ASSERT_NE(professeursEntier(reseau.data(), 168), 0u);  // the no-discipline article
  TypeProfesseur lu;
  // With the flag of a file reading, an unknown reference does not lose the teacher: the call
  // returns no error and the civility becomes 0. Just the civility is noted in
  // ReferencesInvalidesLues; the unknown subject, changed in the same bytes, adds no entry.
  TErreur* e = Table()->DeserialiserArticle(reseau.data(), &lu, TNetQo::DrapeauLectureFichier);
  ASSERT_EQ(e, nullptr) << e->Message();
  EXPECT_EQ(lu.Civilite, 0u);
  EXPECT_EQ(lu.EtablissementVS, 0u);
  EXPECT_EQ(Table()->ReferencesInvalidesLues(), (std::vector<std::string>{"Civilite inexistante"}));
  // The notes stay with the table until they are cleared, so they are removed here before the base
  // is used further.
  Table()->ReferencesInvalidesLues().clear();
  // Carried by an order, the unknown civility refuses the record.
  std::string echec;
  // The same bytes without the file flag are refused, with the same message given as the error.
  EXPECT_FALSE(ConvertirVersMemoire(GenreTableProfesseur, base, reseau.data(), &lu, &echec));
  EXPECT_EQ(echec, "Civilite inexistante");

  // The subject admitted at none is read as the no-subject article once the record is in.
  p.MatierePref = 0;
  ASSERT_NE(Ajouter(GenreTableProfesseur, &p), 0u);
  // The subject 0 is replaced during the reading, so the base has to be opened again to see it.
  // The teacher is then looked up by name and not by a number kept from before.
  Rouvrir();
  ASSERT_TRUE(TAccesProfesseurs::ChercherNomPrenom(base, "Dupont", ""));
  EXPECT_EQ(Lu(TAccesProfesseurs::NumeroCourant(base)).MatierePref, TMatiere::NumeroVide(base));
  EXPECT_NE(TMatiere::NumeroVide(base), 0u);
}

TEST_F(Professeurs, LimitTextsShowNoneAndWholeHours) {
  const std::uint32_t n = Nouveau("Dupont");
  // Takes a fresh copy of the teacher each time and sets both limits together, so each call
  // replaces the two values of the one before.
  const auto avec = [&](std::uint32_t jour, std::uint32_t matins) {
    TypeProfesseur p = Lu(n);
    p.MaxHeuresParJour = jour;
    p.MaxMatinsTravailles = matins;
    EXPECT_EQ(Table()->Modifier(n, &p), nullptr);
  };
  std::string troisQuarts;
  Grille(15);
  // A TDuree counts in days, so 45 minutes is 45 / 1440. The expected text is made by the same
  // formatter, which keeps the test independent of the display mode.
  TOutilDuree::FormaterDuree(contexte, TDuree(45 / 1440.0), troisQuarts);
  // The limit is a number of steps and its text depends on the grid. With 15-minute steps, 4 steps
  // make 60 minutes and show "1", 8 make 120 and show "2", and 3 make 45 and show a duration. With
  // 20-minute steps, 3 already make an hour. Zero means no limit and shows "*".
  const std::tuple<std::uint32_t, std::uint32_t, std::string> cas[] = {
      {15, 0, "*"}, {15, 4, "1"}, {15, 3, troisQuarts}, {20, 3, "1"}, {15, 8, "2"}};
  for (const auto& [minutes, pas, attendu] : cas) {
    Grille(minutes);
    avec(pas, 8);
    EXPECT_EQ(TAccesProfesseurs::GetMaxHeuresParJour(base, n), attendu) << minutes << " " << pas;
  }
  // The loop above left the mornings at 8, which means no limit and shows "*". The next value
  // down, 7, is shown as a number even though the grid has five days.
  EXPECT_EQ(TAccesProfesseurs::GetMaxMatinsTravailles(base, n), "*");
  avec(0, 7);
  EXPECT_EQ(TAccesProfesseurs::GetMaxMatinsTravailles(base, n), "7");
  // The three parts are shown together and each unset one is a "*". The daily limit was put back
  // to 0 by the call above.
  EXPECT_EQ(TAccesProfesseurs::GetMaxHeures(base, n), "*-*-*");
  EXPECT_EQ(TAccesProfesseurs::GetMaxHeures(base, 9999), "");
}

TEST_F(Professeurs, ComputedValuesAreRefreshedOnlyForATeacherInTheSetAndOnce) {
  (void)InitialiserRessourcesAMettreAJour(contexte, 0, [](std::uint8_t, std::uint32_t) {});
  // The set of teachers whose computed values are out of date. A getter looks here first: a
  // teacher in it is computed and taken out, any other gives the value already in its record.
  TRessourcesARafraichir* aRafraichir = RessourcesAMettreAJour(contexte, 0);
  ASSERT_NE(aRafraichir, nullptr);
  const std::uint32_t seul = Nouveau("Seul"), plusieurs = Nouveau("Plusieurs");
  TypeProfesseur p = Lu(plusieurs);
  p.NombreDOccurences = 2;
  ASSERT_EQ(Table()->Modifier(plusieurs, &p), nullptr);
  TypeProfesseur q = Lu(seul);
  q.QuotiteService = 0.75;
  ASSERT_EQ(Table()->Modifier(seul, &q), nullptr);
  // The four values are, in order, the weighted occupation, the AHE, the discharge and the
  // half-days of absence, as the getters below show.
  services.Valeurs[seul] = {0.5, 0.1, 0.2, 3};
  services.Valeurs[plusieurs] = {0.5, 0.1, 0.2, 3};

  EXPECT_EQ(TAccesProfesseurs::GetAHE(base, seul), 0.0);  // not in the set: stale
  EXPECT_EQ(services.Calculs, 0u);
  aRafraichir->AjouterRessource(0, seul);
  aRafraichir->AjouterRessource(0, plusieurs);
  // This first read computes the four values at once and takes the teacher out of the set. The
  // three getters that follow find them in the record, so Calculs stays at 1.
  EXPECT_EQ(TAccesProfesseurs::GetAHE(base, seul), 0.1);
  EXPECT_EQ(TAccesProfesseurs::GetDecharge(base, seul), 0.2);
  EXPECT_EQ(TAccesProfesseurs::GetOccupationPonderee(base, seul), 0.5);
  EXPECT_EQ(TAccesProfesseurs::GetDemiJourneesAbsence(base, seul), 3u);
  EXPECT_EQ(services.Calculs, 1u);
  // A teacher that may take several courses at once keeps its weighted occupation.
  EXPECT_EQ(TAccesProfesseurs::GetOccupationPonderee(base, plusieurs), 0.0);
  EXPECT_EQ(TAccesProfesseurs::GetAHE(base, plusieurs), 0.1);

  std::string du;
  // The service due is the quota less the discharge: 0.75 - 0.2 = 0.55 day, that is 13 h 12 min.
  TOutilDuree::FormaterDuree(contexte, TDuree(0.75 - 0.2), du);
  EXPECT_EQ(TAccesProfesseurs::ServiceDu(base, seul), du);
  services.Valeurs[seul].Decharge = 0.8;
  // The teacher must be put in the set again, as the earlier refresh took it out. Otherwise the
  // new discharge of 0.8 would not be read and the text would still be that of 0.55 day.
  aRafraichir->AjouterRessource(0, seul);
  EXPECT_EQ(TAccesProfesseurs::ServiceDu(base, seul), "");  // the discharge exceeds the quota
  LibererRessourcesAMettreAJour(contexte, 0);
}

TEST_F(Professeurs, ChecksCreateTheMissingDefaultArticlesBeforeCorrectingAndNeverDeleteATeacher) {
  const std::uint32_t civilite = Ajouter(GenreCivilite, &professeursCivilite);
  services.CiviliteDefaut = civilite;
  services.CiviliteDefautACreer = true;  // only once the default articles are asked for
  TypeProfesseur p;
  TAccesProfesseurs::InitialiserArticle(base, p);
  EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "Dupont");
  // Neither 4242 nor 4243 is a record, so both references are broken. The two numbers differ, so
  // each message can be tied to its own field.
  p.Civilite = 4242;
  p.Discipline = 4243;
  const std::uint32_t n = Ajouter(GenreTableProfesseur, &p);
  // The no-discipline article is missing too: the correction makes it again.
  ASSERT_EQ(Table(GenreDiscipline)->Detruire(TDiscipline::NumeroVide(base)), nullptr);
  ASSERT_EQ(TDiscipline::NumeroVide(base), 0u);

  const std::string dump = Formater("Professeur : N°%d;", {n});
  // The first pass has correction switched off: it names both broken references but leaves the
  // record alone, which the read of 4242 below confirms. The second pass, with true, reports the
  // corrections and makes them.
  const std::string avant = BaseClassesEssai::VerifierTable(Table(), false);
  EXPECT_NE(avant.find("NumeroCivilite incorrect pour le Professeur " + dump), std::string::npos) << avant;
  EXPECT_NE(avant.find("NumeroDiscipline incorrect pour le Professeur " + dump), std::string::npos) << avant;
  EXPECT_EQ(Lu(n).Civilite, 4242u);  // a check alone changes nothing

  const std::string corrige = BaseClassesEssai::VerifierTable(Table(), true);
  EXPECT_NE(corrige.find("Correction NumeroCivilite pour le Professeur " + dump), std::string::npos) << corrige;
  EXPECT_NE(corrige.find("Correction NumeroDiscipline pour le Professeur " + dump), std::string::npos) << corrige;
  EXPECT_EQ(corrige.find("Suppression"), std::string::npos) << corrige;
  ASSERT_TRUE(TAccesProfesseurs::Existe(base, n));
  EXPECT_EQ(Lu(n).Civilite, civilite);
  EXPECT_NE(TDiscipline::NumeroVide(base), 0u);
  // The article must be made before the teacher is corrected. In the other order the discipline
  // would be set to the 0 that NumeroVide gave while the article was missing, and the last check
  // would still find a fault.
  EXPECT_EQ(Lu(n).Discipline, TDiscipline::NumeroVide(base));
  EXPECT_EQ(BaseClassesEssai::VerifierTable(Table(), false), "");
}

TEST_F(Professeurs, AMergeFindsTeachersByNameCreatesNewOnesExtractedAndLeavesOutThoseWithoutCorrespondent) {
  const std::uint32_t martin = Nouveau("Martin");
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeProfesseur s;
  // The starting record is made in the source base, so its discipline and subject are numbers of
  // that base. They mean nothing in the destination until a correspondence translates them.
  TAccesProfesseurs::InitialiserArticle(autre, s);
  // Adds to the source base a teacher differing from the others by name and discipline. The limit
  // of 999 steps goes beyond a day of the destination and must come out as its PasParJour.
  const auto source = [&](const std::string& nom, std::uint32_t discipline) {
    TypeProfesseur p = s;
    EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, nom);
    p.Discipline = discipline;
    p.MaxHeuresParJour = 999;  // beyond any day: held to the destination's
    return AjouterDans(autre, GenreTableProfesseur, &p);
  };
  TypeDiscipline autreDiscipline = DisciplineEssai(7);
  EcrireTexteCourt(&autreDiscipline.Nom, LongueurNomDiscipline, "dx");
  // This discipline is given no correspondence below. Petit, who refers to it, therefore cannot be
  // carried over and is left out without an error.
  const std::uint32_t sansCorrespondant = AjouterDans(autre, GenreDiscipline, &autreDiscipline);
  // "MARTIN" matches the "Martin" already in the destination, since names are compared without
  // case. No record is added for him and his EstExtrait stays 0.
  const std::uint32_t sMartin = source("MARTIN", s.Discipline);
  const std::uint32_t sDurand = source("Durand", s.Discipline);
  const std::uint32_t sPetit = source("Petit", sansCorrespondant);

  auto* parametres = brevanor::Creer<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  parametres->Correspondances.CreerCorrespondancesFusion();
  // Just the teachers' table is merged here, so the pairs that a merge of disciplines and subjects
  // would have supplied are entered by hand. Each joins a source number to its destination number.
  EXPECT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(TDiscipline::Table(autre), s.Discipline,
                                                                      TDiscipline::NumeroVide(base)));
  EXPECT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(TMatiere::Table(autre), s.MatierePref,
                                                                      TMatiere::NumeroVide(base)));
  const std::uint32_t avant = TAccesProfesseurs::Nombre(base);
  TResultat* r = TCustomNetTable::Fusionner(Table(), TAccesProfesseurs::Table(autre), parametres);
  TResultat* cumul = nullptr;
  parametres->TransfererResultat(cumul);
  // The outcome may come back from the call, from the parameters or from both. The returned result
  // is added when it is a different object from the one transferred, so the same result is not
  // joined to itself.
  if (r != nullptr && r != cumul) TErreur::AjouterA(r, cumul, "Erreur pendant la fusion");
  EXPECT_EQ(cumul, nullptr) << TexteResultat(cumul);
  Liberer(cumul);

  EXPECT_EQ(TAccesProfesseurs::Nombre(base), avant + 1);  // only Durand is new
  ASSERT_TRUE(TAccesProfesseurs::ChercherNomPrenom(base, "Durand", ""));
  const std::uint32_t durand = TAccesProfesseurs::NumeroCourant(base);
  EXPECT_EQ(Lu(durand).EstExtrait, 1);
  EXPECT_EQ(Lu(durand).MaxHeuresParJour, GrilleDeBase(base).PasParJour);
  EXPECT_EQ(Lu(martin).EstExtrait, 0);
  EXPECT_FALSE(TAccesProfesseurs::ChercherNomPrenom(base, "Petit", ""));
  EXPECT_EQ(TypeQo::ArticleALaPosition(Table()->Curseur(), 1, 4), durand);  // extracted teachers first
  for (auto [ancien, nouveau] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{sMartin, martin},
                                                                                     {sDurand, durand}}) {
    std::uint32_t v = ancien;
    // The number is translated in place: v goes in as the source number and comes out as the
    // destination one. Martin leads to the existing teacher and Durand to the new one; Petit,
    // below, has no translation.
    EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(v, TAccesProfesseurs::Table(autre))) << ancien;
    EXPECT_EQ(v, nouveau);
  }
  std::uint32_t petit = sPetit;
  EXPECT_FALSE(parametres->Correspondances.TraduireNumeroFusion(petit, TAccesProfesseurs::Table(autre)));
  // The parameters hold a pointer to the source base, so they are freed before it.
  Liberer(parametres);
  Liberer(autre);
}

TEST_F(Professeurs, UsagesSetOnlyTheSelectedListedKindsAndKeepTheLastResult) {
  const std::uint32_t n = Nouveau("Dupont");
  // A set of kinds is five bytes with one bit for each kind: kind k is bit k % 8 of byte k / 8.
  // Here the set selects every bit.
  TUtilisationsProfesseur tout;
  tout.fill(0xFF);
  const TUtilisationsProfesseur rien{};
  // The default teachers are marked by their own bits: bit 0 for the empty one, bit 1 for the
  // not-designated one.
  EXPECT_EQ(TAccesProfesseurs::Utilisations(base, TAccesProfesseurs::NumeroVide(base), tout),
            (TUtilisationsProfesseur{0x01, 0, 0, 0, 0}));
  EXPECT_EQ(TAccesProfesseurs::Utilisations(base, TAccesProfesseurs::NumeroNonDesigne(base), tout),
            (TUtilisationsProfesseur{0x02, 0, 0, 0, 0}));
  EXPECT_EQ(TAccesProfesseurs::Utilisations(base, n, tout), rien);  // nothing refers to it
  services.Usages = {{18, n}, {3, n}, {30, n}};  // bit 3 is no kind of the set
  // Kind 18 is byte 2, bit 2, hence 0x04; kind 30 is byte 3, bit 6, hence 0x40. Kind 3 is dropped
  // although it is selected.
  const TUtilisationsProfesseur attendu{0, 0, 0x04, 0x40, 0};
  EXPECT_EQ(TAccesProfesseurs::Utilisations(base, n, tout), attendu);
  EXPECT_EQ(TAccesProfesseurs::DernieresUtilisations(base), attendu);
  // The selection holds just the bit of kind 18, so kind 30 is left out although the services
  // still report it.
  EXPECT_EQ(TAccesProfesseurs::Utilisations(base, n, TUtilisationsProfesseur{0, 0, 0x04, 0, 0}),
            (TUtilisationsProfesseur{0, 0, 0x04, 0, 0}));
}

TEST_F(Professeurs, TheKindAnswersTheTeacherReadsOfTheClassServices) {
  TFaussesClasses classes;
  // These services are put in place first, so that the teachers' link goes in front of them and
  // has something to pass the other genres on to.
  ServicesClasses(contexte, 0).Classes = &classes;
  IRessourcesClasses* c = InstallerProfesseursDuGenre(base);
  ASSERT_NE(c, nullptr);
  // Installing twice gives back the same link. A second link in front would ask the first and make
  // the removal below incomplete.
  EXPECT_EQ(InstallerProfesseursDuGenre(base), c);  // one link in front
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base), nonDesigne = TAccesProfesseurs::NumeroNonDesigne(base);
  const std::uint32_t n = Nouveau("Dupont", "paul");
  EXPECT_EQ(TProfesseur::NombreSimultane(base, nonDesigne), OccurencesProfesseurNonDesigne);
  EXPECT_EQ(TProfesseur::NombreSimultane(base, n), 1u);
  EXPECT_EQ(TProfesseur::NombreSimultane(base, 9999), 0u);
  EXPECT_TRUE(TProfesseur::EstVide(base, vide));
  // The empty teacher has a record, but as a resource it does not exist, and the list of resources
  // leaves it out too.
  EXPECT_FALSE(c->Existe(0, vide));
  EXPECT_TRUE(c->Existe(0, n));
  EXPECT_TRUE(c->EstProfesseurNonDesigne(nonDesigne));
  EXPECT_FALSE(c->EstProfesseurNonDesigne(n));
  EXPECT_EQ(c->Nom(0, n, 3), "Dupont P.");
  const std::vector<std::uint32_t> liste = c->ListeRessources(0);
  EXPECT_EQ(std::count(liste.begin(), liste.end(), vide), 0);
  EXPECT_EQ(std::count(liste.begin(), liste.end(), n), 1);
  // The other genres still come from the services installed before.
  classes.AjouterClasse(5);
  EXPECT_EQ(c->Existe(2, 5), classes.Existe(2, 5));
  // Removing the link puts back the services that were there before. The context is then cleared
  // because classes is local to this test.
  RetirerProfesseursDuGenre(base);
  EXPECT_EQ(ServicesClasses(contexte, 0).Classes, &classes);
  ServicesClasses(contexte, 0) = {};
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST_F(Professeurs, OlderLayoutsReadTheirCountsAsStoredDurations) {
  const auto& anciennes = GenreTableProfesseur.Anciennes;
  ASSERT_EQ(anciennes.size(), 5u);
  // (layout, its size, offset and count of QuotiteService, offset of the mark as a whole number)
  const std::tuple<std::size_t, std::size_t, std::size_t, std::uint32_t, std::int32_t> cas[] = {
      {0, 232, 192, 1800, -1}, {1, 640, 188, 1080, 632}, {2, 648, 188, 1080, 632}};
  for (const auto& [k, taille, decalage, compte, note] : cas) {
    SCOPED_TRACE(taille);
    ASSERT_EQ(anciennes[k].TailleReseau, taille);
    std::vector<std::uint8_t> octets(taille, 0);
    octets[4] = 6;
    std::memcpy(octets.data() + 5, "Dupont", 6);
    std::memcpy(octets.data() + decalage, &compte, 4);
    if (note >= 0) {
      const std::uint32_t quinze = 15;
      std::memcpy(octets.data() + note, &quinze, 4);
    } else {
      octets[228] = 1;  // provisional
    }
    TypeProfesseur lu;
    std::string echec;
    ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreTableProfesseur, anciennes[k], base, octets.data(), &lu, &echec))
        << echec;
    EXPECT_EQ(LireTexteCourt(&lu.Nom), "Dupont");
    EXPECT_DOUBLE_EQ(lu.QuotiteService * 24, 18.0);
    // The old count is emptied once converted, so the duration is left as the one value of the
    // quota.
    EXPECT_EQ(lu.QuotiteServiceAncienne, 0u);
    EXPECT_EQ(lu.NoteInspection, note >= 0 ? 15.0 : 0.0);
    EXPECT_EQ(lu.MarqueProvisoire, note >= 0 ? 0 : 1);
    // The record remembers the layout it was read from. This is the conversion alone; the full
    // reading of a base, tested below, ends by putting FormeLue back to 0.
    EXPECT_EQ(lu.FormeLue, anciennes[k].VersionBorne);
  }
  // The reader of each version.
  const std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::string> lecteurs[] = {
      {10, 5, 0, "TNetProfesseurAvant1100"}, {11, 2, 0, "TNetProfesseurAvant1200"},
      {12, 0, 0, "TNetProfesseurAvant1300"}, {13, 0, 4, "TNetProfesseurAvant1305"},
      {13, 0, 5, "TNetProfesseurAvant1401"}, {13, 1, 0, "TNetProfesseurAvant1401"}, {14, 0, 0, "TNetProfesseur"}};
  for (const auto& [majeur, mineur, version, lecteur] : lecteurs)
    EXPECT_EQ(ClassePourEntete(GenreTableProfesseur, TVersionLogiciel::Nouvelle("ZOK", majeur, mineur, version, 0)),
              lecteur);
}

TEST_F(Professeurs, ABaseOlderThanElevenIsCompletedFromTheBaseAndSavedAgainInTheCurrentLayout) {
  const std::uint32_t definitif = AjouterNombre(GenreStatutProfesseursEssai, 1);
  const std::uint32_t provisoire = AjouterNombre(GenreStatutProfesseursEssai, 2);
  services.StatutDefaut = definitif;
  services.StatutProvisoire = provisoire;
  // Replaces the base by one on the same path. The header is set before the tables are declared,
  // because the table takes its reader from the version found there.
  const auto ouvrir = [&](std::uint8_t majeur) {
    Liberer(base);
    base = brevanor::Creer<ProfesseursBaseVersion>(&contexte, Chemin(), majeur, 5);
    base->DefinirEntete(base->EnteteCourante());
    base->DeclarerTablesDe(RegistreGenresTables());
  };
  ouvrir(10);
  ASSERT_EQ(Table()->NomLecteur(), "TNetProfesseurAvant1100");
  // The services keep the status numbers obtained in the first base. The new base must give the
  // same numbers again, otherwise the status filled in by the reading would name another record.
  ASSERT_EQ(AjouterNombre(GenreStatutProfesseursEssai, 1), definitif);
  ASSERT_EQ(AjouterNombre(GenreStatutProfesseursEssai, 2), provisoire);
  CreerParDefaut();
  TypeProfesseur p;
  TAccesProfesseurs::InitialiserArticle(base, p);
  EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "Ancien");
  p.QuotiteServiceAncienne = 1800;  // written as the layout holds it
  p.MarqueProvisoire = 1;
  p.HeuresEcourteesMatin = 7;
  p.IdentProfesseurGEP = 77;  // a GEP teacher, linked with the individual number once read
  EcrireTexteCourt(&p.NumeroIndividu, 10, "IND0042");
  ASSERT_NE(Ajouter(GenreTableProfesseur, &p), 0u);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  // Opens a new base object, so that everything read below comes from the files and not from
  // memory.
  ouvrir(10);
  TResultat* r = base->LireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteResultat(r);
  ASSERT_TRUE(TAccesProfesseurs::ChercherNomPrenom(base, "Ancien", ""));
  const TypeProfesseur lu = Lu(TAccesProfesseurs::NumeroCourant(base));
  using TLienGEP = std::tuple<std::uint32_t, std::uint32_t, std::string>;
  EXPECT_EQ(services.LiensGEP, (std::vector<TLienGEP>{{77, TAccesProfesseurs::NumeroCourant(base), "IND0042"}}));
  // The GEP ident is emptied once the link is made. The link itself was noted by the services
  // together with the teacher's number and the individual number.
  EXPECT_EQ(lu.IdentProfesseurGEP, 0u);
  EXPECT_DOUBLE_EQ(lu.QuotiteService * 24, 18.0);
  // The old layout carries a provisional flag and no status; a flag of 1 becomes the provisional
  // status of the services.
  EXPECT_EQ(lu.Statut, provisoire);
  EXPECT_EQ(lu.MatierePref, TMatiere::NumeroVide(base));  // the no-subject article, not record 1
  // The 7 set before writing does not come back: this field is filled in from the base, with the
  // number of steps in an hour.
  EXPECT_EQ(lu.HeuresEcourteesMatin, GrilleDeBase(base).PasParHeure);
  EXPECT_EQ(lu.JoursConcernesDemiPension, TAccesClasses::JoursDemiPensionDeBase(base));
  // Zero tells that the record has been completed and no longer counts as an old one.
  EXPECT_EQ(lu.FormeLue, 0u);
  // Saved by a version of today: written in the current layout, read again by the current
  // reader with the same values.
  static_cast<ProfesseursBaseVersion*>(base)->Majeur = 14;
  static_cast<ProfesseursBaseVersion*>(base)->Mineur = 0;  // not newer than this program
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  const auto ouvrirActuelle = [&] {
    Liberer(base);
    // An ordinary base this time, with its own header: the reader must come from the version
    // written in the file.
    base = brevanor::Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
    base->DeclarerTablesDe(RegistreGenresTables());
    TResultat* lecture = base->LireFichiers(nullptr);
    EXPECT_EQ(lecture, nullptr) << TexteResultat(lecture);
    Liberer(lecture);
  };
  ouvrirActuelle();
  EXPECT_EQ(Table()->NomLecteur(), "TNetProfesseur");
  ASSERT_TRUE(TAccesProfesseurs::ChercherNomPrenom(base, "Ancien", ""));
  const TypeProfesseur encore = Lu(TAccesProfesseurs::NumeroCourant(base));
  EXPECT_DOUBLE_EQ(encore.QuotiteService * 24, 18.0);
  EXPECT_EQ(encore.Statut, provisoire);
  // The services add each link to their list, so a size still at 1 shows that the second reading
  // asked for none.
  EXPECT_EQ(services.LiensGEP.size(), 1u);  // the current layout names no GEP teacher
}

// A GEP teacher link that cannot be made is reported for the record, which is read all the same.
TEST_F(Professeurs, AnOldTeachersGEPLinkRefusedIsReportedAndTheTeacherKept) {
  Liberer(base);
  base = brevanor::Creer<ProfesseursBaseVersion>(&contexte, Chemin(), 10, 5);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  CreerParDefaut();
  TypeProfesseur p;
  TAccesProfesseurs::InitialiserArticle(base, p);
  EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, "Ancien");
  p.IdentProfesseurGEP = 5;
  ASSERT_NE(Ajouter(GenreTableProfesseur, &p), 0u);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  Liberer(base);
  base = brevanor::Creer<ProfesseursBaseVersion>(&contexte, Chemin(), 10, 5);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  // Set after the files are written and before they are read, since the link is asked for during
  // the reading.
  services.LienGEPRefuse = true;
  TResultat* r = base->LireFichiers(nullptr);
  EXPECT_NE(TexteResultat(r).find("Pb dans TNetProfesseurAvant1100.FaireApresChargementArticle"), std::string::npos)
      << TexteResultat(r);
  Liberer(r);
  EXPECT_TRUE(TAccesProfesseurs::ChercherNomPrenom(base, "Ancien", ""));
}

// A deleted teacher leaves the engine's resource statistics; a created or changed one stays.
TEST_F(Professeurs, ADeletedTeacherLeavesTheEnginesStatistics) {
  // Notes each removal asked of the engine, as a genre and a resource number; genre 0 is the
  // teachers.
  struct TMoteur : TFauxMoteur {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> Retraits;
    void RetirerRessourceDesStatistiques(std::uint8_t genre, std::uint32_t ressource) override {
      Retraits.emplace_back(genre, ressource);
    }
  } moteur;
  InstallerServicesMoteur(contexte, 0, &moteur);
  const std::uint32_t n = Nouveau("Dupont");
  TypeProfesseur p = Lu(n);
  p.NombreDOccurences = 2;
  ASSERT_EQ(Table()->Modifier(n, &p), nullptr);
  EXPECT_TRUE(moteur.Retraits.empty());
  // The order works on the table's current record, so the teacher is made current before the order
  // is created.
  ASSERT_TRUE(Table()->AllerA(n));
  TPossede<TOrdreDBReseauModal> suppression(CreerOrdreGenre(GenreTableProfesseur, "TOrdreSupprimerProfesseur", Table(), 0));
  EXPECT_EQ(Codes(suppression->Executer()), (TTroisCodes{}));
  EXPECT_EQ(moteur.Retraits, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{0, n}}));
  // The engine is local to this test, so the context must let go of it before the test ends.
  InstallerServicesMoteur(contexte, 0, nullptr);
}

// The field texts of a teacher: strings, numbers, referenced labels, booleans, durations in the
// display mode, limits, dates and mark; a missing teacher and no current teacher read empty.
TEST_F(Professeurs, FieldTextsOfATeacherOfNoneAndOfTheCurrentOne) {
  // With steps of an hour, a limit of 3 steps is shown as "3".
  Grille(60);
  services.Civilites = {{9, "M."}};
  services.Statuts = {{4, "Titulaire"}};
  TypeDiscipline d;
  EcrireTexteCourt(&d.Nom, 8, "L0100");
  EcrireTexteCourt(&d.Libelle, 15, "Lettres");
  const std::uint32_t discipline = Ajouter(GenreDiscipline, &d);
  TypeMatiere m;
  EcrireTexteCourt(&m.Code, 6, "FRA");
  EcrireTexteCourt(&m.Libelle, 30, "Français");
  const std::uint32_t matiere = Ajouter(GenreMatiere, &m);
  const std::uint32_t n = Nouveau("Dupont", "Paul");
  TypeProfesseur p = Lu(n);
  EcrireTexteCourt(&p.AbreviationNom, 5, "DUP");
  p.Civilite = 9;
  p.Discipline = discipline;
  p.Statut = 4;
  p.MatierePref = matiere;
  p.NombreDOccurences = 2;
  p.RemplacantPotentiel = 1;
  p.QuotiteAnnuelle = 18 / 24.0;
  p.MaxHeuresParJour = 3;
  p.MaxMatinsTravailles = 8;
  p.MaxApresMidisTravailles = 3;
  p.JoursLibresGarantis = 1;
  p.DemiJoursLibresGarantis = 2;
  p.NoteInspection = 15;
  p.DateNaissance = 0;
  ASSERT_EQ(Table()->Modifier(n, &p), nullptr);
  std::string dixHuit;
  TOutilDuree::FormaterDuree(contexte, TDuree(18 / 24.0), dixHuit);
  using T = TexteProfesseur;
  // Paired limits are joined by a dash, with "*" for a missing part: mornings at 8 mean no limit,
  // so with 3 afternoons the text is "*-3". Discipline gives the label and NomDiscipline the short
  // name. A date of 0 gives an empty text, and the mark is shown with two decimals.
  const std::pair<T, std::string> cas[] = {
      {T::AbreviationNom, "DUP"},         {T::NombreDOccurences, "2"},
      {T::Civilite, "M."},                {T::Discipline, "Lettres"},
      {T::NomDiscipline, "L0100"},        {T::Statut, "Titulaire"},
      {T::EtablissementVS, ""},           {T::MatierePref, "Français"},
      {T::RemplacantPotentiel, MotBooleenDump(1)}, {T::AccepteSMS, MotBooleenDump(0)},
      {T::QuotiteAnnuelle, dixHuit},      {T::MaxHeures, "3-*-*"},
      {T::MaxDemiJourneesTravailles, "*-3"}, {T::JoursLibres, "1-2"},
      {T::JoursEcourtes, "*-*"},          {T::DateNaissance, ""},
      {T::NoteInspection, "15.00"},
  };
  for (const auto& [champ, texte] : cas) {
    EXPECT_EQ(TAccesProfesseurs::Texte(base, n, champ), texte) << static_cast<int>(champ);
    EXPECT_EQ(TAccesProfesseurs::Texte(base, 9999, champ), "") << static_cast<int>(champ);
  }
  ASSERT_TRUE(Table()->AllerA(n));
  EXPECT_EQ(TAccesProfesseurs::TexteCourant(base, T::Nom), "Dupont");
  // A computed field is brought up to date before its text is read, its value too.
  (void)InitialiserRessourcesAMettreAJour(contexte, 0, [](std::uint8_t, std::uint32_t) {});
  RessourcesAMettreAJour(contexte, 0)->AjouterRessource(0, n);
  // The other computed values are left at zero. The text read below is what triggers the refresh,
  // and the getter after it finds the value in place.
  services.Valeurs[n] = TValeursCalculeesProfesseur{.DemiJourneesAbsence = 3};
  EXPECT_EQ(TAccesProfesseurs::TexteCourant(base, T::DemiJourneesAbsence), "3");
  EXPECT_EQ(TAccesProfesseurs::GetDemiJourneesAbsenceCourant(base), 3u);
}

// The walks by a reference, by value and by the referenced table's current record, in record
// order and stopped by the visitor.
TEST_F(Professeurs, WalksByAReferenceValueAndByTheReferencedCurrentRecord) {
  TypeDiscipline d;
  EcrireTexteCourt(&d.Nom, 8, "L0100");
  const std::uint32_t discipline = Ajouter(GenreDiscipline, &d);
  std::vector<std::uint32_t> avec;
  for (const char* nom : {"A", "B", "C"}) {
    const std::uint32_t n = Nouveau(nom);
    if (*nom != 'B') {
      TypeProfesseur p = Lu(n);
      p.Discipline = discipline;
      ASSERT_EQ(Table()->Modifier(n, &p), nullptr);
      avec.push_back(n);
    }
  }
  std::vector<std::uint32_t> vus;
  // Here false means go on and true means stop, the reverse of PourChaqueDuTableau. The walk
  // returns true when the visitor stopped it and false when it reached the end.
  const auto noter = [&](std::uint32_t n) {
    vus.push_back(n);
    return false;
  };
  EXPECT_FALSE(TAccesProfesseurs::PourChaqueDe(base, "NumeroDiscipline", discipline, noter));
  EXPECT_EQ(vus, avec);
  EXPECT_EQ(TAccesProfesseurs::ListeDe(base, "NumeroDiscipline", discipline), avec);
  EXPECT_TRUE(TAccesProfesseurs::PourChaqueDe(base, "NumeroDiscipline", discipline, [](std::uint32_t) { return true; }));
  vus.clear();
  // PourChaqueDeCourant takes the value to look for from the current record of the discipline
  // table, so that table must be placed first.
  ASSERT_TRUE(Table(GenreDiscipline)->AllerA(discipline));
  EXPECT_FALSE(TAccesProfesseurs::PourChaqueDeCourant(base, "NumeroDiscipline", noter));
  EXPECT_EQ(vus, avec);
  // A field that is no reference walks nothing.
  EXPECT_FALSE(TAccesProfesseurs::PourChaqueDe(base, "Nom", 0, [](std::uint32_t) { return true; }));
}

// Items past 31 of the dump: each alone with its text, a 32-bit field set still meaning
// items 0 to 31 only, and the whole set ending with the last item.
TEST_F(Professeurs, DumpItemsPastThirtyOne) {
  struct TEtablissements : TFauxServicesProfesseurs {
    std::string TexteEtablissementVS(std::uint32_t e) override { return "Lycée " + std::to_string(e); }
  } servicesEtab;
  InstallerServicesProfesseurs(contexte, 0, &servicesEtab);
  TFauxServicesClasses classes;
  // Hours by step of the day. The shortened morning of 4 steps asks for step 4, and the shortened
  // afternoon of 2 steps counts back from the end of the day: 40 - 2 = 38.
  classes.Heures = {{4, "09:00"}, {38, "17:00"}};
  InstallerServicesClasses(contexte, 0, &classes);
  Grille(60);  // 40 steps a day
  const std::uint32_t n = Nouveau("Dupont", "Paul");
  TypeProfesseur p = Lu(n);
  p.DateNaissance = 36526;
  EcrireTexteCourt(&p.LieuNaissance, 30, "Lyon");
  EcrireTexteCourt(&p.Diplome, 60, "Agrégation");
  p.EtablissementVS = 0;
  p.DureeComplementaireService = 90 / 1440.0;
  EcrireTexteCourt(&p.Commentaire, 255, "rien");
  p.DateEntreeEchelon = 0;
  p.NoteInspection = 14.256;
  EcrireTexteCourt(&p.NomInspecteur, 60, "Durand");
  EcrireTexteCourt(&p.NumeroInsee, 13, "1234567890123");
  p.AccepteSMS = 1;
  p.JoursEcourtesMatin = 2;
  p.HeuresEcourteesMatin = 4;
  p.JoursEcourtesApresMidi = 1;
  p.HeuresEcourteesApresMidi = 2;
  ASSERT_EQ(Table()->Modifier(n, &p), nullptr);
  // The expected date is made with the platform's own short format, so the test holds under any
  // regional setting.
  const std::string date = platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, 36526);
  ASSERT_FALSE(date.empty());
  std::string uneHeureEtDemie;
  TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(90 / 1440.0), uneHeureEtDemie);
  // Each pair is an item number and its text. The mark 14.256 is rounded to 14.26, a missing date
  // or establishment leaves the text empty, and the 13 characters of the national number become 13
  // asterisks.
  const std::pair<std::uint32_t, std::string> cas[] = {
      {32, "DateNaissance = " + date + ";"},
      {33, "LieuNaissance = Lyon;"},
      {34, "Diplome = Agrégation;"},
      {35, "EtablissementVS = ;"},
      {36, "DureeComplementaireService = " + uneHeureEtDemie + ";"},
      {37, "Commentaire = rien;"},
      {38, "Date entrée echelon = ;"},
      {39, "Note inspection = 14.26;"},
      {40, "Nom inspecteur = Durand;"},
      {41, "Numero Insee = *************;"},  // a national identifier never shows in a dump
      {42, Formater("Matiere = %d;", {p.MatierePref})},
      {43, "AccepteSMS = " + MotBooleenDump(1) + ";"},
      {44, "JoursEcourtes = 2>=09:00-1<=17:00;"},
  };
  for (const auto& [item, texte] : cas)
    EXPECT_EQ(DecrireArticle(Table(), n, std::uint64_t{1} << item), "Professeur : " + texte) << item;
  // Either part of the shortened days unset shows "*".
  p.JoursEcourtesMatin = 0;
  p.HeuresEcourteesApresMidi = 0;
  ASSERT_EQ(Table()->Modifier(n, &p), nullptr);
  EXPECT_EQ(DecrireArticle(Table(), n, std::uint64_t{1} << 44), "Professeur : JoursEcourtes = *-*;");
  // The subject by ident; a pair of items across the 32-bit boundary in ascending order.
  std::uint32_t identMatiere = 0;
  ASSERT_TRUE(Table(GenreMatiere)->IdentDeNumero(p.MatierePref, identMatiere));
  // The last argument asks for references by ident instead of by record number, so the expected
  // value is the ident read just above.
  EXPECT_EQ(DecrireArticle(Table(), n, std::uint64_t{1} << 42, {}, 0, 0, true),
            Formater("Professeur : Matiere = %d;", {identMatiere}));
  EXPECT_EQ(DecrireArticle(Table(), n, (std::uint64_t{1} << 33) | (std::uint64_t{1} << 3)),
            "Professeur : Nom = 'Dupont'; LieuNaissance = Lyon;");
  // A 32-bit set means what it meant: items 0 to 31 only.
  const std::string trenteDeux = DecrireArticle(Table(), n, std::uint32_t{0xFFFFFFFFu});
  EXPECT_NE(trenteDeux.find("DemiJourneesAbsence = "), std::string::npos);
  EXPECT_EQ(trenteDeux.find("DateNaissance"), std::string::npos);
  const std::string tous = DecrireArticle(Table(), n);
  EXPECT_EQ(tous.substr(0, trenteDeux.size()), trenteDeux);
  EXPECT_TRUE(tous.ends_with(" JoursEcourtes = *-*;")) << tous;
  // An establishment set shows its text.
  p.EtablissementVS = 7;
  ASSERT_EQ(Table()->Modifier(n, &p), nullptr);
  EXPECT_EQ(DecrireArticle(Table(), n, std::uint64_t{1} << 35), "Professeur : EtablissementVS = Lycée 7;");
  // The status shows its text.
  p.Statut = 3;
  servicesEtab.Statuts[3] = "Titulaire";
  ASSERT_EQ(Table()->Modifier(n, &p), nullptr);
  EXPECT_EQ(DecrireArticle(Table(), n, std::uint64_t{1} << 28), "Professeur : Statut = Titulaire;");
  InstallerServicesClasses(contexte, 0, nullptr);
  // Gives the context back the fixture's services, because servicesEtab is destroyed when this
  // test ends.
  InstallerServicesProfesseurs(contexte, 0, &services);
}

}  // namespace brevanor::test
