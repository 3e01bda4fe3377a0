// The result files of a multi-calculation: the byte layout, the bounded reader and its
// failures, the places a file may take, the series' file with its ".OLD" and its count, and
// the results table with its sort keys, selection and saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/placement/StatistiquesRessources.h"
#include "engine/search/FichierResultats.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

using namespace brevanor;

namespace {

// The fields get mostly different small values, so that two fields exchanged in the file or in the
// reader show up. The total stays the sum of its parts: with 4 failures, 3 are simple and 1
// complex.
TResultatCalcul resultatEssai(std::int32_t echecs, std::int64_t trous, std::int64_t demiJourneesStockees) {
  TResultatCalcul r;
  r.Echecs = echecs;
  r.EchecsSimples = echecs - 1;
  r.EchecsComplexes = 1;
  r.TrousProfesseurs = trous;
  r.TrousClasses = 21;
  r.IsolesProfesseurs = 3;
  r.IsolesClasses = 4;
  r.DemiJourneesStockees = demiJourneesStockees;
  r.TrousDemiHeure = 5;
  r.TrousUneHeure = 6;
  r.TrousPlusUneHeure = 7;
  r.RessourcesMesure1 = 8;
  r.RessourcesAutresMesures = 9;
  r.Criteres = {30, 10, 10, 200, 50, 15, 30, 20, 70};
  return r;
}

TEnteteResultats enteteEssai() {
  TEnteteResultats e;
  e.PasParJour = 20;
  e.NombreJours = 5;
  e.SequencesParJour = 10;
  // The accented letter takes two bytes in this source but one in the file, so the name exercises
  // the conversion both ways.
  e.DefinirNomBase("/bases/Collège Ouest.ZOK");
  TCriteresMultiCalcul criteres;
  criteres.InitialiserCriteresStandard(OptionsCalculParDefautPays(2), OptionsCalculParDefautPays(2));
  e.Plages = criteres.Plages();
  return e;
}

std::vector<std::uint8_t> octetsEssai(const std::vector<TResultatCalcul>& resultats, bool serie = false) {
  TEnteteResultats e = enteteEssai();
  e.EcritParSerie = serie;
  // The writer takes pointers, which here point into the caller's vector; they stay valid because
  // that vector outlives the call.
  std::vector<const TResultatCalcul*> p;
  for (const TResultatCalcul& r : resultats) p.push_back(&r);
  return OctetsFichierResultats(e, p);
}

// Copying the bytes avoids an unaligned access: the 64-bit fields of a record start at file
// offsets such as 444, which is no multiple of 8.
template <class T>
T resultatsEssaiLire(const std::vector<std::uint8_t>& o, std::size_t position) {
  T v{};
  std::memcpy(&v, o.data() + position, sizeof v);  // the test host is little-endian
  return v;
}

TLectureResultats lireOctets(const std::vector<std::uint8_t>& octets, TFichierResultats& lu) {
  platform::TFluxMemoire flux(octets);
  return LireFichierResultats(flux, lu);
}

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened yields
// an empty vector, so the size checks of the callers also catch a missing file.
std::vector<std::uint8_t> contenuFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void ecrireFichierEssai(const std::string& chemin, const std::string& contenu) {
  // The temporary stream is closed at the end of this statement, so the content is on file before
  // the test goes on.
  std::ofstream(chemin, std::ios::binary) << contenu;
}

}  // namespace

TEST(FichierResultats, Disposition) {
  const std::vector<std::uint8_t> o = octetsEssai({resultatEssai(2, 40, 7)}, true);
  // The header takes 432 bytes: the ranges start at 324 and hold 9 criteria of three 32-bit
  // numbers, 108 bytes. A record takes 124: its criteria start at 88 and hold 9 numbers of 4
  // bytes.
  ASSERT_EQ(o.size(), 432u + 124u);
  EXPECT_EQ(resultatsEssaiLire<std::int32_t>(o, 0), 65533);
  EXPECT_EQ(resultatsEssaiLire<std::uint16_t>(o, 4), 14);
  EXPECT_EQ(resultatsEssaiLire<std::uint16_t>(o, 6), 0);
  EXPECT_EQ(resultatsEssaiLire<std::uint16_t>(o, 8), 3);
  EXPECT_EQ(resultatsEssaiLire<std::uint16_t>(o, 10), 20);
  EXPECT_EQ(resultatsEssaiLire<std::uint16_t>(o, 12), 5);
  EXPECT_EQ(resultatsEssaiLire<std::uint16_t>(o, 14), 10);
  // This is the number of records, which the reader relies on and the series rewrites after each
  // run.
  EXPECT_EQ(resultatsEssaiLire<std::int32_t>(o, 16), 1);
  EXPECT_EQ(resultatsEssaiLire<std::uint16_t>(o, 66), 1);
  // The name in Windows-1252 ("è" is one byte), zero-padded.
  const std::string nom = "/bases/Coll\xE8ge Ouest.ZOK";
  // The name is a length byte followed by a fixed area of 255 bytes, from 69 to 323, so the ranges
  // start at 324 whatever the name's length.
  EXPECT_EQ(o[68], nom.size());
  EXPECT_EQ(std::string(o.begin() + 69, o.begin() + 69 + static_cast<std::ptrdiff_t>(nom.size())), nom);
  EXPECT_TRUE(std::all_of(o.begin() + 69 + static_cast<std::ptrdiff_t>(nom.size()), o.begin() + 324,
                          [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(resultatsEssaiLire<std::int32_t>(o, 324 + 4), 300);    // criterion 1's end
  EXPECT_EQ(resultatsEssaiLire<std::int32_t>(o, 324 + 3 * 12 + 8), 200);  // criterion 4's step
  EXPECT_EQ(resultatsEssaiLire<std::int32_t>(o, 432), 2);
  // The 64-bit value directly follows three 32-bit ones, without the padding a compiler might put
  // in a structure; the fields must therefore be written one by one at these offsets.
  EXPECT_EQ(resultatsEssaiLire<std::int64_t>(o, 432 + 12), 40);
  EXPECT_EQ(resultatsEssaiLire<std::int64_t>(o, 432 + 44), 7);
  EXPECT_EQ(resultatsEssaiLire<std::int64_t>(o, 432 + 76), 8);
  EXPECT_EQ(resultatsEssaiLire<std::int32_t>(o, 432 + 84), 9);
  EXPECT_EQ(resultatsEssaiLire<std::int32_t>(o, 432 + 88 + 3 * 4), 200);

  TFichierResultats lu;
  ASSERT_EQ(lireOctets(o, lu), TLectureResultats::Lu);
  TEnteteResultats attendue = enteteEssai();
  attendue.EcritParSerie = true;
  EXPECT_TRUE(lu.Entete == attendue);
  EXPECT_EQ(lu.Entete.NomBase(), "/bases/Collège Ouest.ZOK");
  EXPECT_TRUE(lu.Entete.EcritParSerie);
  ASSERT_EQ(lu.Resultats.size(), 1u);
  EXPECT_EQ(lu.Resultats[0], resultatEssai(2, 40, 7));  // the odd stored value kept
  // The file keeps twice the number of half-days, and the reading accessor halves it downwards: 7
  // stored gives 3.
  EXPECT_EQ(lu.Resultats[0].DemiJournees(), 3);
}

TEST(FichierResultats, LectureBornee) {
  const std::vector<std::uint8_t> bon = octetsEssai({resultatEssai(1, 1, 2), resultatEssai(3, 5, 4)});
  struct Cas {
    const char* Nom;
    std::function<void(std::vector<std::uint8_t>&)> Changer;
    TLectureResultats Issue;
    std::size_t Nombre;
  };
  // Each case damages a copy of a good file of two records, 680 bytes. Only the low 16 bits of the
  // count matter: setting byte 18 makes the 32-bit value 65538, and still 2 records are read. The
  // version is judged before the ranges are read, so a version 5 file cut at 400 bytes is a wrong
  // version, whereas a current one cut there is unreadable.
  const Cas cas[] = {
      {"entier", [](auto&) {}, TLectureResultats::Lu, 2},
      {"octets en plus", [](auto& o) { o.insert(o.end(), 50, 0xEE); }, TLectureResultats::Lu, 2},
      {"compte nul", [](auto& o) { o[16] = 0; }, TLectureResultats::Lu, 0},
      {"compte sur 16 bits", [](auto& o) { o[18] = 1; }, TLectureResultats::Lu, 2},
      {"version 6", [](auto& o) { o[4] = 6; }, TLectureResultats::Lu, 2},
      {"version 5", [](auto& o) { o[4] = 5; }, TLectureResultats::MauvaiseVersion, 0},
      {"version 5 coupée dans les plages", [](auto& o) { o[4] = 5; o.resize(400); }, TLectureResultats::MauvaiseVersion, 0},
      {"magique", [](auto& o) { o[0] = 0xFE; }, TLectureResultats::MauvaiseVersion, 0},
      {"compte trop grand", [](auto& o) { o[16] = 3; }, TLectureResultats::Illisible, 0},
      {"compte maximal", [](auto& o) { o[16] = 0xFF; o[17] = 0xFF; }, TLectureResultats::Illisible, 0},
      {"dernier coupé", [](auto& o) { o.pop_back(); }, TLectureResultats::Illisible, 0},
      {"coupé dans le nom", [](auto& o) { o.resize(200); }, TLectureResultats::Illisible, 0},
      {"coupé dans les plages", [](auto& o) { o.resize(400); }, TLectureResultats::Illisible, 0},
      {"trois octets", [](auto& o) { o.resize(3); }, TLectureResultats::Illisible, 0},
      {"vide", [](auto& o) { o.clear(); }, TLectureResultats::Illisible, 0},
  };
  for (const Cas& c : cas) {
    std::vector<std::uint8_t> o = bon;
    c.Changer(o);
    TFichierResultats lu;
    // Nine records are a size that no case can produce, so a target touched by a failed read is
    // noticed.
    lu.Resultats.resize(9);  // a failed read leaves what was there
    const TLectureResultats issue = lireOctets(o, lu);
    EXPECT_EQ(issue, c.Issue) << c.Nom;
    EXPECT_EQ(lu.Resultats.size(), issue == TLectureResultats::Lu ? c.Nombre : 9u) << c.Nom;
  }
  // A successful read has no message, a wrong version has one and an unreadable file two, of which
  // only the first names the file.
  EXPECT_EQ(MessagesLectureResultats(TLectureResultats::Lu, "a.RES").size(), 0u);
  EXPECT_EQ(MessagesLectureResultats(TLectureResultats::MauvaiseVersion, "a.RES"),
            (std::vector<std::string>{"Ce fichier n'est pas un fichier de résultats d'une version lisible : lecture impossible."}));
  const std::vector<std::string> illisible = MessagesLectureResultats(TLectureResultats::Illisible, "a.RES");
  ASSERT_EQ(illisible.size(), 2u);
  EXPECT_EQ(illisible[0], "Ouverture du fichier a.RES impossible.");
}

TEST(FichierResultats, NomDeBaseCoupeA255Caracteres) {
  TEnteteResultats e;
  // The name is 260 characters long but 270 bytes in UTF-8. The cut comes after the conversion to
  // one byte per character, so 250 + 5 characters remain and none is split.
  e.DefinirNomBase(std::string(250, 'x') + "éééééééééé");
  EXPECT_EQ(e.NomBaseAnsi.size(), 255u);
  EXPECT_EQ(e.NomBase(), std::string(250, 'x') + "ééééé");
  const std::vector<std::uint8_t> o = OctetsFichierResultats(e, {});
  // The header alone is a complete file: with no result to write, its size is 432 bytes.
  EXPECT_EQ(o.size(), 432u);
  EXPECT_EQ(o[68], 255);
  // Bytes after the name's length may hold anything.
  std::vector<std::uint8_t> court = o;
  // Only the length byte changes; the other 253 letters stay in the area and must not reach the
  // name.
  court[68] = 2;
  TFichierResultats lu;
  ASSERT_EQ(lireOctets(court, lu), TLectureResultats::Lu);
  EXPECT_EQ(lu.Entete.NomBase(), "xx");
}

TEST(FichierResultats, EmplacementDansLeDossier) {
  struct Cas {
    const char* Nom;
    const char* Attendu;  // nullptr: refused
  };
  // The extension is added unless the name already ends with it in any letter case, and the case
  // given is kept. Names that could lead out of the folder, that contain characters Windows
  // forbids or that hold a control character are refused.
  const Cas cas[] = {{"essai", "essai.RES"}, {"essai.res", "essai.res"}, {"essai.ReS", "essai.ReS"},
                     {"essai.txt", "essai.txt.RES"}, {".RES", ".RES"}, {"", nullptr}, {".", nullptr},
                     {"..", nullptr}, {"../essai", nullptr}, {"a/b", nullptr}, {"a\\b", nullptr},
                     {"c:d", nullptr}, {"a*", nullptr}, {"a?", nullptr}, {"a\"", nullptr}, {"a<", nullptr},
                     {"a>", nullptr}, {"a|", nullptr}, {"a\nb", nullptr}};
  for (const Cas& c : cas) {
    const std::optional<TEmplacementResultats> ou = TEmplacementResultats::Depuis("/tmp/res", c.Nom);
    // The assertion stops the test if acceptance differs from what the table expects, so the
    // comparison below never meets a null expected name.
    ASSERT_EQ(ou.has_value(), c.Attendu != nullptr) << c.Nom;
    if (ou) {
      EXPECT_EQ(ou->Nom(), c.Attendu);
      EXPECT_EQ(std::filesystem::path(ou->Chemin()).parent_path(), "/tmp/res");
    }
  }
  EXPECT_FALSE(TEmplacementResultats::Depuis("", "a").has_value());
  // The former file's name replaces the final ".RES" rather than being added after it: "essai.txt"
  // is stored as "essai.txt.RES", and its predecessor as "essai.txt.OLD".
  EXPECT_EQ(TEmplacementResultats::Depuis("/tmp/res", "essai")->CheminAncien(), "/tmp/res/essai.OLD");
  EXPECT_EQ(TEmplacementResultats::Depuis("/tmp/res", "essai.txt")->CheminAncien(), "/tmp/res/essai.txt.OLD");
  // A former file is read under its own name, never written there.
  EXPECT_EQ(TEmplacementResultats::PourLecture("/tmp/res", "essai.old")->Chemin(), "/tmp/res/essai.old");
  EXPECT_EQ(TEmplacementResultats::PourLecture("/tmp/res", "essai")->Chemin(), "/tmp/res/essai.RES");
  // For a place that will be written, ".OLD" is an ordinary ending and gets ".RES" after it, so a
  // save cannot overwrite a former file through its own name.
  EXPECT_EQ(TEmplacementResultats::Depuis("/tmp/res", "essai.OLD")->Chemin(), "/tmp/res/essai.OLD.RES");
  EXPECT_FALSE(TEmplacementResultats::PourLecture("/tmp/res", "../a.OLD").has_value());
}

TEST(FichierResultats, SerieAvecAncienFichierEtCompte) {
  TReglagesTemporaires dossier;
  const TEmplacementResultats ou = *TEmplacementResultats::Depuis(dossier.Dossier().string(), "serie");
  ecrireFichierEssai(ou.Chemin(), "ancien");
  // An older ".OLD" already exists, so starting the series has to replace it and not merely rename
  // onto a free name.
  ecrireFichierEssai(ou.CheminAncien(), "plus ancien");

  TEcritureResultatsSerie serie(ou, enteteEssai());
  // Starting moves the existing file to ".OLD" and at once writes a header with a count of 0. A
  // series stopped before its first complete run thus leaves a readable, empty file.
  ASSERT_TRUE(serie.Commencer());
  EXPECT_EQ(contenuFichier(ou.CheminAncien()), (std::vector<std::uint8_t>{'a', 'n', 'c', 'i', 'e', 'n'}));
  TFichierResultats lu;
  ASSERT_EQ(ChargerFichierResultats(ou, lu), TLectureResultats::Lu);
  EXPECT_TRUE(lu.Resultats.empty());
  EXPECT_EQ(resultatsEssaiLire<std::int32_t>(contenuFichier(ou.Chemin()), 16), 0);

  // After each complete run: the count equals the records, the ".OLD" stays the former file.
  const std::vector<TResultatCalcul> runs = {resultatEssai(4, 10, 13), resultatEssai(2, 12, 6), resultatEssai(2, 9, 1)};
  // The file is read again after each run, since a series may stop at any point: the count and the
  // size must agree each time, for example 2 records and 432 + 248 = 680 bytes after the second.
  for (std::size_t k = 0; k < runs.size(); ++k) {
    ASSERT_TRUE(serie.Ajouter(runs[k]));
    const std::vector<std::uint8_t> o = contenuFichier(ou.Chemin());
    EXPECT_EQ(resultatsEssaiLire<std::int32_t>(o, 16), static_cast<std::int32_t>(k + 1));
    EXPECT_EQ(o.size(), 432u + 124u * (k + 1));
    EXPECT_EQ(resultatsEssaiLire<std::uint16_t>(o, 66), 1);
  }
  // Six bytes are the text "ancien": adding runs must not push the unfinished series itself into
  // ".OLD".
  EXPECT_EQ(contenuFichier(ou.CheminAncien()).size(), 6u);

  // Read and saved back by the results table: the same records, odd half-days included,
  // and a file no longer marked as a series'.
  TTableResultats table;
  ASSERT_EQ(table.Charger(ou), TLectureResultats::Lu);
  ASSERT_TRUE(table.Charge());
  const TEmplacementResultats copie = *TEmplacementResultats::Depuis(dossier.Dossier().string(), "copie");
  ASSERT_TRUE(table.Sauver(copie));
  const std::vector<std::uint8_t> serieOctets = contenuFichier(ou.Chemin()), copieOctets = contenuFichier(copie.Chemin());
  ASSERT_EQ(copieOctets.size(), serieOctets.size());
  // The flag is the one difference expected in the header; everything else is carried over from
  // the loaded file.
  EXPECT_EQ(resultatsEssaiLire<std::uint16_t>(copieOctets, 66), 0);
  TFichierResultats relu;
  ASSERT_EQ(ChargerFichierResultats(copie, relu), TLectureResultats::Lu);
  std::vector<TResultatCalcul> tries = relu.Resultats;
  auto parEchecsPuisTrous = [](const TResultatCalcul& a, const TResultatCalcul& b) {
    return std::pair(a.Echecs, a.TrousProfesseurs) < std::pair(b.Echecs, b.TrousProfesseurs);
  };
  EXPECT_TRUE(std::ranges::is_sorted(tries, parEchecsPuisTrous));  // saved in the order of the rows
  // The runs were added as (4, 10), (2, 12), (2, 9) in failures and gaps. Sorted, they read (2,
  // 9), (2, 12), (4, 10), and comparing whole records also covers the stored 13 and 1.
  std::vector<TResultatCalcul> attendus = runs;
  std::ranges::sort(attendus, parEchecsPuisTrous);
  EXPECT_EQ(tries, attendus);
  EXPECT_EQ(relu.Entete.NomBaseAnsi, enteteEssai().NomBaseAnsi);
  EXPECT_EQ(relu.Entete.Plages, enteteEssai().Plages);
  EXPECT_EQ(relu.Entete.PasParJour, 20);
}

TEST(FichierResultats, ClesDeTri) {
  TResultatCalcul r = resultatEssai(3, (std::int64_t{5} << 32) + 17, 9);
  EXPECT_EQ(CleTri(r, "IndiceTrousP"), 17);  // the low 32 bits
  // The key is the largest 32-bit integer minus the half-days, 9 stored being 4, so that one
  // ascending sort puts the most free half-days first.
  EXPECT_EQ(CleTri(r, "IndiceDemiJournee"), 2147483647 - 4);
  EXPECT_EQ(CleTri(r, "IndiceEchecs"), 3);
  EXPECT_EQ(CleTri(r, "IndiceIsolesC"), 4);
  EXPECT_EQ(CleTri(r, "IndiceTrousDemih"), 5);
  EXPECT_EQ(CleTri(r, ""), 0);
  EXPECT_EQ(NumeroCleTri("IndiceTrousC"), 9u);
  // A key must be named in full; the common beginning of two key names finds nothing.
  EXPECT_FALSE(NumeroCleTri("IndiceTrous").has_value());

  // Free half-days: the most first; any other key: the fewest first; ties by the second key.
  TFichierResultats f;
  // Rows are identified by their position here, counted from 1. Failures and gaps are (2, 30), (1,
  // 50), (2, 20) and (1, 40), and the stored half-days 4, 10, 11 and 6 count as 2, 5, 5 and 3.
  f.Resultats = {resultatEssai(2, 30, 4), resultatEssai(1, 50, 10), resultatEssai(2, 20, 11), resultatEssai(1, 40, 6)};
  TTableResultats table;
  table.Remplir(f);
  EXPECT_EQ(table.Lignes(), (std::vector<std::uint32_t>{4, 2, 3, 1}));  // default keys: failures, then gaps
  table.Trier(*NumeroCleTri("IndiceDemiJournee"), 0);
  EXPECT_EQ(table.Lignes(), (std::vector<std::uint32_t>{2, 3, 4, 1}));  // 10 and 11 stored are both 5
  table.Trier(*NumeroCleTri("IndiceTrousP"), 0);
  // The gaps are 20, 30, 40 and 50 in this order; being all different, they never call on the
  // second key.
  EXPECT_EQ(table.Lignes(), (std::vector<std::uint32_t>{3, 1, 4, 2}));
}

TEST(FichierResultats, SelectionSauveeEtSupprimee) {
  TReglagesTemporaires dossier;
  TFichierResultats f;
  f.Entete = enteteEssai();
  f.Resultats = {resultatEssai(5, 1, 0), resultatEssai(1, 1, 0), resultatEssai(3, 1, 0), resultatEssai(2, 1, 0)};
  TTableResultats table;
  table.Remplir(f);
  // The selection holds result numbers, not row positions, so it designates the same results after
  // a sort: here those with 5 and 2 failures.
  table.Selectionner(1);
  table.Selectionner(4);
  table.Trier(*NumeroCleTri("IndiceEchecs"), 0);
  EXPECT_EQ(table.Selection(), (std::vector<std::uint32_t>{4, 1}));  // kept by the sort, in row order
  const TEmplacementResultats ou = *TEmplacementResultats::Depuis(dossier.Dossier().string(), "choix");
  ASSERT_TRUE(table.SauverSelection(ou));
  TFichierResultats lu;
  ASSERT_EQ(ChargerFichierResultats(ou, lu), TLectureResultats::Lu);
  ASSERT_EQ(lu.Resultats.size(), 2u);
  // The selection is saved in row order, not in the order of selecting: number 4 with 2 failures
  // comes before number 1 with 5.
  EXPECT_EQ(lu.Resultats[0].Echecs, 2);
  EXPECT_EQ(lu.Resultats[1].Echecs, 5);
  // Saving again keeps the former file as ".OLD".
  ASSERT_TRUE(table.Sauver(ou));
  TFichierResultats ancien;
  // The former file is opened directly by its path. It must hold the two selected records, while
  // the new file has received all four.
  platform::TFluxFichier flux(ou.CheminAncien(), platform::ModeFichier::Lecture);
  ASSERT_EQ(LireFichierResultats(flux, ancien), TLectureResultats::Lu);
  EXPECT_EQ(ancien.Resultats.size(), 2u);

  // The two deletions are opposites, so one is tried on a copy; the original must keep its four
  // rows for the other.
  TTableResultats copie = table;
  copie.SupprimerSelection();
  EXPECT_EQ(copie.Lignes(), (std::vector<std::uint32_t>{2, 3}));
  table.SupprimerNonSelectionnes();
  EXPECT_EQ(table.Lignes(), (std::vector<std::uint32_t>{4, 1}));
  table.SelectionnerTout();
  EXPECT_TRUE(table.EstSelectionne(4));
  // Deleting does not renumber: result 4 is still found under 4, and the number of a deleted
  // result gives a null pointer.
  EXPECT_EQ(table.Resultat(2), nullptr);

  // A file that cannot be read leaves the table empty and not loaded.
  EXPECT_EQ(table.Charger(*TEmplacementResultats::Depuis(dossier.Dossier().string(), "absent")),
            TLectureResultats::Illisible);
  // Unlike the plain reader, which leaves its target as it was, the table drops its former rows
  // when a load fails, so old results cannot pass for those of the requested file.
  EXPECT_FALSE(table.Charge());
  EXPECT_EQ(table.NombreResultats(), 0u);
}

namespace {
// Two days of 10 steps; the reference weeks 1 to 4.
struct TSourceMesureEssai : ISourceStatistiques {
  // The order of these members matters: the rules are built on the school and the services come
  // from the rules, and C++ initialises members in the order of declaration.
  essai::TEcole Ecole;
  essai::TReglesEcole Regles{Ecole};
  TParametresGrilleMoteur Grille = essai::ParametresRegles(2, 10, 2);
  TEtatEvaluation EtatEval;
  TServicesContraintes ServicesEval = Regles.Services();
  ISourceCours& Source() override { return Ecole; }
  const TParametresGrilleMoteur& Parametres() override { return Grille; }
  TEtatEvaluation& Etat() override { return EtatEval; }
  const TServicesContraintes* Services() override { return &ServicesEval; }
  TMotSemaines SemainesReference() override { return MotSemaine(1) | MotSemaine(2) | MotSemaine(3) | MotSemaine(4); }
  bool EstArticleVide(std::uint8_t, std::uint32_t) override { return false; }
  std::uint32_t Cours(std::uint8_t etat, std::uint32_t place) {
    return Ecole.AjouterCours(essai::CoursRegle(place, 1, etat, MotAnnee));
  }
};
}  // namespace

TEST(FichierResultats, MesureDuCalculCourant) {
  TSourceMesureEssai source;
  essai::TEcole& e = source.Ecole;
  const std::uint32_t p1 = e.AjouterRessource(GenreMoteurProfesseur), p2 = e.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  // With 10 steps a day, places 0, 3 and 7 fall on the first day and give the first teacher gaps
  // between courses; place 12 is step 2 of the second day and goes to the other teacher.
  for (const std::uint32_t place : {0u, 3u, 7u, 12u}) {
    const std::uint32_t c = source.Cours(EtatPose, place);
    e.Lier(c, GenreMoteurProfesseur, place < 10 ? p1 : p2);
    e.Lier(c, GenreMoteurClasse, classe);
  }
  // Two teachers make this failed course complex; the one linked to a single teacher below is
  // simple.
  const std::uint32_t complexe = source.Cours(EtatEnEchec, 0);
  e.Lier(complexe, GenreMoteurProfesseur, p1);
  e.Lier(complexe, GenreMoteurProfesseur, p2);
  e.Lier(source.Cours(EtatEnEchec, 0), GenreMoteurProfesseur, p2);

  TCriteresMultiCalcul criteres;
  criteres.Critere(1).Courant = 80;
  criteres.Critere(9).Courant = 70;
  // The second object computes the same totals on its own. The test thus checks which total feeds
  // which field of the result, without fixing the statistics' own figures.
  TStatistiquesMoteur statistiques, temoin;
  const TResultatCalcul r = MesurerResultatCalcul(source, statistiques, criteres, MotAnnee);
  const TTotauxParGenre t = temoin.CalculerToutesStatistiques(source);
  const TTotauxStatistiques &p = t[GenreMoteurProfesseur], &c = t[GenreMoteurClasse];
  EXPECT_EQ(r.EchecsSimples, 1);
  EXPECT_EQ(r.EchecsComplexes, 1);
  EXPECT_EQ(r.Echecs, 2);
  // This guards the comparison that follows, which two zeros would also satisfy.
  EXPECT_GT(r.TrousProfesseurs, 0);
  EXPECT_EQ(r.TrousProfesseurs, p[TotalCompteur0]);
  EXPECT_EQ(r.TrousClasses, c[TotalCompteur0]);
  EXPECT_EQ(r.IsolesProfesseurs, p[TotalCoursIsoles]);
  EXPECT_EQ(r.IsolesClasses, c[TotalCoursIsoles]);
  EXPECT_EQ(r.DemiJourneesStockees, p[TotalMesureDemiJournees]);
  // The total after the first gap counter splits into three lengths. The sum shows that none is
  // lost, and the next check that the middle one is in its place.
  EXPECT_EQ(r.TrousDemiHeure + r.TrousUneHeure + r.TrousPlusUneHeure, p[TotalCompteur0 + 1] + p[TotalCompteur0 + 2] + p[TotalCompteur0 + 3]);
  EXPECT_EQ(r.TrousUneHeure, p[TotalCompteur0 + 2]);
  EXPECT_EQ(r.RessourcesMesure1, p[TotalTranche1]);
  // The result has one field for the first bracket and a single one for the three others together.
  EXPECT_EQ(r.RessourcesAutresMesures, p[TotalTranche1 + 1] + p[TotalTranche1 + 2] + p[TotalTranche1 + 3]);
  EXPECT_EQ(r.Criteres, criteres.Courants());
  // Criterion 1 is at index 0 of the array, while the table counts its criteria from 1.
  EXPECT_EQ(r.Criteres[0], 80);
}

TEST(FichierResultats, DebutDeSerieDepuisLaBase) {
  TContexteApplication contexte;
  TNetBaseZoK* base = Creer<TNetBaseZoK>(&contexte, 0, "/bases/Lycée.ZOK", ".ZOK", nullptr, nullptr);
  base->Infos().Cardinaux[0] = 2;  // steps of a sequence
  base->Infos().Cardinaux[1] = 8;  // sequences of a day
  base->Infos().Cardinaux[2] = 6;  // days
  TCriteresMultiCalcul criteres;
  // A value other than the standard 600 shows that the header takes its ranges from the table it
  // is given and not from the defaults.
  criteres.Critere(2).Fin = 450;
  const TEnteteResultats e = EnteteResultatsDeBase(base, criteres);
  // The steps of a day are derived and not stored in the base: 2 steps a sequence times 8
  // sequences give 16.
  EXPECT_EQ(e.PasParJour, 16);
  EXPECT_EQ(e.NombreJours, 6);
  EXPECT_EQ(e.SequencesParJour, 8);
  // The path contains an accented letter, so equality also shows that the name survives its
  // conversion in the header.
  EXPECT_EQ(e.NomBase(), base->GetChemin());
  EXPECT_EQ(e.Plages[1][1], 450);
  EXPECT_TRUE(e.EcritParSerie);
  Liberer(base);
}
