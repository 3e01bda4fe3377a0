// The publication of grids without Qt: codes and names, the strict reading of names from disk,
// the descriptions written in Latin-1 and read back bounded, the deletions kept inside the
// kind folder, the rebuild of an older site and the site pages' escaping.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Xml.h"
#include "print/timetables/PublicationHTML.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;

// Both ends are included: Semaines(1, 2) sets the two lowest bits of the mask, hence the final 3
// in the council code below.
TypeDomaineHebdomadaire Semaines(std::int32_t premiere, std::int32_t derniere) {
  return TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
}

// Reads the bytes unchanged, without newline conversion. A file that cannot be opened gives an
// empty string.
std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
// Replaces the content in place. The parent folder must already exist, because a stream that fails
// to open reports nothing here.
void Ecrire(const fs::path& p, std::string_view t) {
  std::ofstream f(p, std::ios::binary);
  f << t;
}

// A code is two letters for the publication, one for the site kind, seven digits for the resource,
// then optional parts: p with five digits for the period, s with thirteen hexadecimal digits for
// the weeks, jd and jf for the days. Thirteen digits hold 52 bits, one per week, so a full year is
// thirteen f.
TEST(PublicationHTML, CodesDesGrillesEtLeurLectureStricte) {
  TCodeGrillePubliee annee{.Genre = PublicationEmploi, .GenreSite = 0, .Ressource = 12, .Periode = 3,
                           .Semaines = TypeDomaineHebdomadaire::AnneeEntiere()};
  EXPECT_EQ(CodeGrillePubliee(annee), "edp0000012p00003sfffffffffffff");
  // Weeks 53 to 55 never reach the code: its length stays the one the readers rely on.
  TCodeGrillePubliee debordant = annee;
  debordant.Semaines.Inclure(53), debordant.Semaines.Inclure(55);
  EXPECT_EQ(CodeGrillePubliee(debordant), CodeGrillePubliee(annee));
  // Parts without a value are left out: with no period and no weeks, the code stops after the
  // resource.
  EXPECT_EQ(CodeGrillePubliee({.Genre = PublicationSemaine, .GenreSite = 1, .Ressource = 7}), "sec0000007");
  const TCodeGrillePubliee conseil{.Genre = PublicationConseils, .GenreSite = 5, .Ressource = 40,
                                   .Semaines = Semaines(1, 2), .JourDebut = 0, .JourFin = 9};
  EXPECT_EQ(CodeGrillePubliee(conseil), "coi0000040s0000000000003jd0jf9");
  // This number has eight digits and the field has seven, so it is rejected rather than shortened
  // or allowed to shift the parts that follow.
  EXPECT_THROW((void)CodeGrillePubliee({.Ressource = 10000000}), std::invalid_argument);

  // What is written must read back equal, including for a code that has no period but does have
  // weeks.
  for (const TCodeGrillePubliee& c : {annee, conseil, TCodeGrillePubliee{.Genre = PublicationSemaine, .GenreSite = 3,
                                                                          .Ressource = 99, .Semaines = Semaines(5, 9)}}) {
    const auto lu = AnalyserCodeGrille(CodeGrillePubliee(c));
    ASSERT_TRUE(lu) << CodeGrillePubliee(c);
    EXPECT_EQ(*lu, c);
  }
  EXPECT_TRUE(AnalyserCodeGrille("EDP0000012P00003SFFFFFFFFFFFFF"));  // case ignored
  // Most of these are one detail away from a valid code: a four-digit period, an extra character,
  // a six-digit resource, g as a hexadecimal digit, a first day without a last one. A mask of
  // zeros is refused too, since an empty set of weeks is written by leaving the part out.
  for (const char* refuse : {"", "../x", "edp0000012p00003s", "edp0000012p0003sfffffffffffff",
                             "edp0000012p00003sfffffffffffffx", "edx0000012p00003sfffffffffffff",
                             "xxp0000012p00003sfffffffffffff", "edp000001p00003sfffffffffffff", "edp0000012",
                             "sep0000012sggggggggggggg", "coi0000040jd0", "coi0000040jd01jf9", "coi0000040s0000000000000jd0jf9", "sep0000012/..",
                             "edp0000012p00003sfffffffffffff_nom"})
    EXPECT_FALSE(AnalyserCodeGrille(refuse)) << refuse;
}

TEST(PublicationHTML, NomsDeFichiersLisibles) {
  // Accents are removed and spaces become underscores, while the apostrophe and the slash
  // disappear. The ligature is reduced to its first letter, in capitals and in small letters
  // alike.
  EXPECT_EQ(NomFichierSur("Élève d'Œuvre/2 çà"), "Eleve_dOuvre2_ca");
  EXPECT_EQ(NomFichierSur("cœur"), "cour");
  EXPECT_EQ(SuffixeNomFichier(PublicationEmploi, "Martin", "Trimestre 1", ""), "_Martin_Trimestre_1");
  // Without a resource name there is no suffix at all, even when a period is given.
  EXPECT_EQ(SuffixeNomFichier(PublicationEmploi, "", "Trimestre 1", ""), "");
  // The word between the two dates is dropped, and dates written with spaces or with slashes give
  // the same suffix. Here the slash has to act as a separator, whereas a plain name loses it.
  EXPECT_EQ(SuffixeNomFichier(PublicationSemaine, "6A", "", "02 09 26 au 06 09 26"), "_6A_02_09_26_06_09_26");
  EXPECT_EQ(SuffixeNomFichier(PublicationSemaine, "6A", "", "02/09/26 au 06/09/26"), "_6A_02_09_26_06_09_26");
  EXPECT_EQ(SuffixeNomFichier(PublicationConseils, "Session 1", "x", "y"), "_Session_1");
  // The picture's name joins code, suffix and page number, and the suffix is put in lower case.
  EXPECT_EQ(NomImageGrille("coi0000040", "_Session_1", PublicationConseils, 3), "coi0000040_session_1_p3");
  EXPECT_TRUE(EstNomImageGrille("coi0000040_session_1_p3.png", "coi0000040"));
  EXPECT_TRUE(EstNomImageGrille("COI0000040.GIF", "coi0000040"));
  // After the code, a name may only continue with an underscore and plain characters, then a
  // picture extension. The last but one fails for lack of the underscore, the last because of its
  // space.
  for (const char* refuse : {"../x.png", "coi0000040/../x.png", "coi0000040_..png", "coi0000041_a.png",
                             "coi0000040_a.xml", "coi0000040x.png", "coi0000040_a b.png"})
    EXPECT_FALSE(EstNomImageGrille(refuse, "coi0000040")) << refuse;
  EXPECT_EQ(NomPageGrille("edp0000012p00003sfffffffffffff"), "redp0000012p00003sfffffffffffff.html");
  EXPECT_EQ(NomDossierGenreSur("Professeurs", "p"), "professeurs");
  // A name that would not do as a single plain folder name is not repaired: the default given as
  // second argument is used instead.
  for (const char* refuse : {"../x", "a/b", "", "..", "é", "a b"}) EXPECT_EQ(NomDossierGenreSur(refuse, "d"), "d");
}

TEST(PublicationHTML, DescriptionEnLatin1RelueEtBornee) {
  TDescriptionPublication d;
  d.Version = "14.0.3.1";
  d.Rapport->Modifier("TitreRapport", ValeurPropChaine("Emplois élèves"));
  // This value and the two sizes below are out of range on purpose. They are written as they stand
  // and brought back within bounds on reading: 0 becomes 1, 5000 the greatest width and 10 the
  // least height.
  d.Grille->Modifier("NbGrillesMaxParPage", ValeurPropEntier(0));
  d.Image->Modifier("TailleDocumentPersonnaliseX", ValeurPropEntier(5000));
  d.Image->Modifier("TailleDocumentPersonnaliseY", ValeurPropEntier(10));
  // The footnote lines mix markup characters with a ligature that ISO-8859-1 does not have, so
  // they come back equal only if both escaping and character references work.
  d.Images.push_back({.Nom = "edp0000012p00003sfffffffffffff_martin", .PoliceNom = "Arial", .PoliceTaille = 9,
                      .Renvois = {{"Renvoi é", {"ligne <1> & \"œ\"", "ligne 2"}}}});
  d.Images.push_back({.Nom = "sansrenvoi"});
  const std::string xml = EcrireDescriptionPublication(d);
  EXPECT_NE(xml.find("encoding=\"ISO-8859-1\" standalone=\"yes\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("titre=\"Renvoi e\""), std::string::npos) << xml;  // titles in US-ASCII

  platform::TDocumentXml doc;
  doc.Charger(xml);
  // The order of the children matters: the identification comes first and the pictures third.
  const auto enfants = doc.Racine().Enfants();
  ASSERT_EQ(enfants.size(), 3u);
  EXPECT_EQ(enfants[0].Nom(), "ZOK");
  EXPECT_EQ(enfants[0].Attribut("Copyright").value_or(""), "BREVANOR");
  const auto images = enfants[2].Enfants();
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[1].NombreEnfants(), 0u);  // no "Renvois" without footnotes
  // Footnote lines are numbered from 1, so the second one carries 2.
  EXPECT_EQ(images[0].Enfants().at(0).Enfants().at(1).Attribut("numero").value_or(""), "2");

  const TDescriptionPublication lu = LireDescriptionPublication(xml);
  std::vector<TImagePubliee> attendu = d.Images;
  // The title is the one field of the pictures that does not survive unchanged, as its accent is
  // lost in writing.
  attendu[0].Renvois[0].Titre = "Renvoi e";
  EXPECT_EQ(lu.Images, attendu);
  EXPECT_EQ(lu.Rapport->LireChaine("TitreRapport", ""), "Emplois élèves");
  EXPECT_EQ(lu.Image->LireEntier("TailleDocumentPersonnaliseX", 0), LargeurMaxImagePubliee);
  EXPECT_EQ(lu.Image->LireEntier("TailleDocumentPersonnaliseY", 0), HauteurMinImagePubliee);
  EXPECT_EQ(lu.Grille->LireEntier("NbGrillesMaxParPage", 0), 1);

  // Text that is not XML, a wrong root, a text one character over the limit and a document
  // declaring an external entity all raise the same exception type, so a caller has a single case
  // to handle.
  for (const std::string& mauvais : {std::string("pas du xml"), std::string("<Autre/>"),
                                     std::string(TailleMaxDescription + 1, ' '),
                                     std::string("<!DOCTYPE d [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><Document>&e;</Document>")})
    EXPECT_THROW((void)LireDescriptionPublication(mauvais), EErreurDescriptionPublication);
}

// The process number in the folder's name keeps test programs running at the same time apart. The
// members are initialised in the order declared, each from the one before, so that order must
// stay. The site folder itself is not created here: PreparerDossierGenre does it, or the test.
struct PublicationDossier : ::testing::Test {
  fs::path racine = fs::temp_directory_path() / ("brevanor-publication-" + std::to_string(::getpid()));
  fs::path site = racine / "site";
  TDossierPublication dossier{site.string()};
  void SetUp() override {
    // Clears what an interrupted run with the same process number may have left.
    fs::remove_all(racine);
    fs::create_directories(racine);
  }
  void TearDown() override {
    // The form with an error code does not throw, so a failed cleanup cannot hide the result of
    // the test.
    std::error_code e;
    fs::remove_all(racine, e);
  }
  fs::path Genre(std::int32_t k) { return dossier.CheminDossierGenre(k); }
};

// The names hold characters that are special in markup, so a page that forgets to escape one of
// them fails the checks on the site.
class NomsEssai : public INomsPublication {
 public:
  std::optional<std::string> NomRessource(std::uint8_t, std::uint32_t ident) const override {
    if (ident == 12) return std::string("<b>&\"x\"'");
    // Only resource 12 has a name; for the others the site has to cope with none.
    return std::nullopt;
  }
  std::optional<std::string> NomPeriode(std::uint32_t) const override { return std::string("Année"); }
  std::string TitreDossier(std::int32_t k) const override { return "Genre <" + std::to_string(k) + ">"; }
  std::string TitreSite() const override { return "Collège <&>"; }
};

TEST_F(PublicationDossier, DescriptionHostileNeSupprimeRienHorsDuDossier) {
  ASSERT_TRUE(dossier.PreparerDossierGenre(4));
  const std::string code = "coi0000040s0000000000003jd0jf9";
  // Seen from the kind folder, "../x" would be the file in the site and "../../x" the one above
  // the site. Both exist, so a deletion that followed such a name would show.
  Ecrire(racine / "x.png", "dehors");
  Ecrire(site / "x.png", "site");
  Ecrire(Genre(4) / (code + "_a_p1.png"), "image");
  // The link has a valid picture name but leads outside the folder, so checking the name alone
  // would not be enough.
  fs::create_symlink(racine / "x.png", Genre(4) / (code + "_lien_p2.png"));
  TDescriptionPublication d;
  for (const char* nom : {"../x", "../../x", "/tmp/x", "coi0000040s0000000000003jd0jf9_a_p1",
                          "coi0000040s0000000000003jd0jf9_lien_p2"})
    d.Images.push_back({.Nom = nom});
  Ecrire(Genre(4) / (code + ".xml"), EcrireDescriptionPublication(d));
  dossier.SupprimerGrillePubliee(4, code + ".xml");
  EXPECT_TRUE(fs::exists(racine / "x.png"));
  EXPECT_TRUE(fs::exists(site / "x.png"));
  EXPECT_FALSE(fs::exists(Genre(4) / (code + "_a_p1.png")));
  EXPECT_TRUE(fs::is_symlink(Genre(4) / (code + "_lien_p2.png")));  // a link is left alone
  EXPECT_FALSE(fs::exists(Genre(4) / (code + ".xml")));
  // A file name with a separator is refused by an exception, before any path is built from it for
  // the caller.
  EXPECT_THROW((void)dossier.CheminFichier(4, "../x.png"), std::invalid_argument);
  EXPECT_THROW((void)dossier.CheminFichier(4, "a/b.png"), std::invalid_argument);
}

TEST_F(PublicationDossier, SuppressionParPrefixeDesSeulsNomsDeGrilles) {
  ASSERT_TRUE(dossier.PreparerDossierGenre(0));
  const std::string a = "edp0000012p00003sfffffffffffff", b = "edp0000012p00004sfffffffffffff";
  // The four files of resource 12 cover two periods and must go. The others stay for three
  // different reasons: an extension that is not one of a grid's files, a text after the number
  // that is not a complete code, and another resource.
  for (const std::string& n : {a + ".xml", a + "_martin.png", b + ".xml", b + "_martin_t2.png", std::string("edp0000012.txt"),
                               std::string("edp0000012_notes.xml"), std::string("edp0000013p00003sfffffffffffff.xml")})
    Ecrire(Genre(0) / n, "x");
  auto supprimes = dossier.SupprimerFichiers(0, "edp0000012", "");
  // Sorted because the test is about which names are returned, not about their order.
  std::sort(supprimes.begin(), supprimes.end());
  EXPECT_EQ(supprimes, (std::vector<std::string>{a + ".xml", a + "_martin.png", b + ".xml", b + "_martin_t2.png"}));
  EXPECT_TRUE(fs::exists(Genre(0) / "edp0000012.txt"));
  EXPECT_TRUE(fs::exists(Genre(0) / "edp0000012_notes.xml"));
  EXPECT_TRUE(fs::exists(Genre(0) / "edp0000013p00003sfffffffffffff.xml"));
}

TEST_F(PublicationDossier, UneEcritureEchoueeLeveEtLaisseLAncienFichier) {
  ASSERT_TRUE(dossier.PreparerDossierGenre(0));
  const fs::path f = Genre(0) / "a.xml";
  TDossierPublication::EcrireFichier(f.string(), "ancien");
  // The second call covers replacing an existing file, after which no backup copy may remain.
  TDossierPublication::EcrireFichier(f.string(), "nouveau");
  EXPECT_EQ(Lire(f), "nouveau");
  EXPECT_FALSE(fs::exists(f.string() + ".bak"));
  // A folder in place of the file: the rename fails, whatever the rights of the process.
  fs::create_directory(Genre(0) / "b.xml");
  // A file inside the folder keeps it from being removed as an empty one to make room for the new
  // file.
  Ecrire(Genre(0) / "b.xml" / "garde", "x");
  try {
    TDossierPublication::EcrireFichier((Genre(0) / "b.xml").string(), "nouveau");
    ADD_FAILURE() << "écriture réussie";
  } catch (const EErreurFichierPublie& e) {
    // The exception carries the path asked for, not that of a temporary file.
    EXPECT_EQ(e.Chemin, (Genre(0) / "b.xml").string());
  }
  EXPECT_TRUE(fs::is_directory(Genre(0) / "b.xml"));
  // The two entries are a.xml and the folder b.xml, so the failed write has cleaned up its own
  // temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(Genre(0)), fs::directory_iterator()), 2);  // nothing left behind
}

// A process killed at any point of a republishing loop (pictures renamed as their resources
// are) leaves every description of the folder reading and naming pictures that exist.
TEST_F(PublicationDossier, UneRepublicationInterrompueLaisseDesDescriptionsCoherentes) {
  ASSERT_TRUE(dossier.PreparerDossierGenre(0));
  // A fixed seed gives the same sequence of waits on each run; the exact point of the kill still
  // depends on the system's scheduling.
  std::mt19937 hasard(20261231);
  // Large enough, and of known size, for a picture cut short to be noticed by its length.
  const std::string image(20000, 'x');
  // The folder is not emptied between rounds, so each new process starts from what the previous
  // kill left.
  for (int essai = 0; essai < 12; ++essai) {
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
      ::close(tube[0]);
      // The resource cycles over three values and the name over seven. Resource 1 is published
      // with nom0, then nom3, then nom6, so each republication renames the picture and has an old
      // one to replace.
      for (std::uint32_t i = 0;; ++i) {
        const std::string code = CodeGrillePubliee({.Genre = PublicationEmploi, .Ressource = 1 + i % 3, .Periode = 1,
                                                    .Semaines = TypeDomaineHebdomadaire::AnneeEntiere()});
        TDescriptionPublication d;
        d.Images.push_back({.Nom = code + "_nom" + std::to_string(i % 7)});
        // The first 16 characters, such as "edp0000001p00001", are the code up to its period,
        // without the weeks.
        dossier.PublierGrille(0, code.substr(0, 16), code, d.Images[0].Nom, image, d, true);
        // One byte tells the parent that a publication is complete. The child leaves this loop
        // only by the kill or by _exit, which skips the test framework and the fixture's cleanup
        // in the copied process.
        if (::write(tube[1], "x", 1) != 1) ::_exit(1);
      }
    }
    ::close(tube[1]);
    // Waits for 1 to 25 complete publications, so at least one description exists before the kill.
    // The parent has closed its own writing end, so if the child dies early the read returns 0 and
    // the test fails instead of blocking.
    const int pas = 1 + static_cast<int>(hasard() % 25);
    char c;
    for (int k = 0; k < pas; ++k) ASSERT_EQ(::read(tube[0], &c, 1), 1);
    // A random stretch of work moves the kill to another point of the next publication.
    volatile std::uint32_t travail = 0;
    // Being volatile, the variable keeps the compiler from removing the loop.
    for (std::uint32_t k = hasard() % 3000000; k > 0; --k) travail = travail + k;
    ::kill(fils, SIGKILL);
    // The child must be gone before the folder is read, otherwise it could still be writing;
    // waiting also releases its process entry.
    int etat = 0;
    ::waitpid(fils, &etat, 0);
    ::close(tube[0]);
    const std::vector<std::string> xmls = dossier.Descriptions(0);
    EXPECT_FALSE(xmls.empty());
    for (const std::string& xml : xmls) {
      // A description cut short would make this reading throw, which also fails the test.
      const TDescriptionPublication d = LireDescriptionPublication(Lire(Genre(0) / xml));
      ASSERT_EQ(d.Images.size(), 1u) << xml;
      EXPECT_TRUE(fs::exists(Genre(0) / (d.Images[0].Nom + ".png"))) << essai << " " << xml;
      EXPECT_EQ(fs::file_size(Genre(0) / (d.Images[0].Nom + ".png")), image.size());
    }
  }
}

TEST_F(PublicationDossier, VersionDuSiteEtReconstructionDUnSiteAncien) {
  struct Cas {
    const char* Index;  // nullptr: no index page
    bool Ancien;
  };
  // A version below the current major one is old, and so is an index without any version. With no
  // index page there is no site to bring up to date, so the answer is false.
  for (const Cas& c : {Cas{"<meta name=\"versionzok\" content=\"13.0.2.1\" />", true},
                       Cas{"<meta name=\"versionzok\" content=\"14.1.0.0\" />", false},
                       Cas{"<html><head></head></html>", true}, Cas{nullptr, false}}) {
    fs::remove_all(site);
    fs::create_directories(site);
    if (c.Index != nullptr) Ecrire(site / "index.html", c.Index);
    EXPECT_EQ(dossier.SiteAncien(), c.Ancien) << (c.Index ? c.Index : "none");
  }
  EXPECT_EQ(VersionDansIndex("<meta name=\"versionzok\" content=\"13.0.2.1\" />"), "13.0.2.1");

  Ecrire(site / "index.html", "<html/>");
  // All but garde.html are pages the publication recognises as its own; that one stands for a file
  // the school added.
  for (const char* n : {"_bandeau.html", "_fonctions.js", "Professeurs.html", "garde.html"}) Ecrire(site / n, "x");
  fs::create_directories(site / "NoFrames");
  Ecrire(site / "NoFrames" / "p.html", "x");
  ASSERT_TRUE(dossier.PreparerDossierGenre(0));
  Ecrire(Genre(0) / "redp.html", "x");
  Ecrire(Genre(0) / "edp.gif", "x");
  Ecrire(Genre(0) / "a.xml", "x");
  // The callback is told which kinds to publish again; only kind 0 has a folder at this point.
  std::vector<std::int32_t> republies;
  EXPECT_TRUE(dossier.MettreAJourSiteAncien([&](std::int32_t k) { republies.push_back(k); }));
  EXPECT_EQ(republies, std::vector<std::int32_t>{0});
  for (const char* n : {"index.html", "_bandeau.html", "_fonctions.js", "Professeurs.html", "NoFrames"})
    EXPECT_FALSE(fs::exists(site / n)) << n;
  EXPECT_TRUE(fs::exists(site / "garde.html"));
  EXPECT_FALSE(fs::exists(Genre(0) / "redp.html"));
  EXPECT_FALSE(fs::exists(Genre(0) / "edp.gif"));
  // The descriptions must survive the cleaning, unlike the pages and pictures, because they hold
  // what is needed to publish again.
  EXPECT_TRUE(fs::exists(Genre(0) / "a.xml"));

  // "NoFrames" as a link: the folder it points to stays.
  Ecrire(site / "index.html", "<html/>");
  fs::create_directories(racine / "ailleurs");
  Ecrire(racine / "ailleurs" / "f", "x");
  fs::create_directory_symlink(racine / "ailleurs", site / "NoFrames");
  // An empty function is accepted: the old files are removed and nothing is published again.
  EXPECT_TRUE(dossier.MettreAJourSiteAncien({}));
  EXPECT_TRUE(fs::exists(racine / "ailleurs" / "f"));
}

TEST_F(PublicationDossier, PagesDuSiteEchappeesBienFormeesEtRelatives) {
  ASSERT_TRUE(dossier.PreparerDossierGenre(0));
  const std::string code = "edp0000012p00003sfffffffffffff";
  TDescriptionPublication d;
  // Markup characters are placed in the footnote's title and in its line as well, since these
  // reach the grid page by another route than the resource's name.
  d.Images.push_back({.Nom = code + "_b_x", .Renvois = {{"<i>", {"a & b"}}}});
  Ecrire(Genre(0) / (code + "_b_x.png"), "png");
  Ecrire(Genre(0) / (code + ".xml"), EcrireDescriptionPublication(d));
  Ecrire(Genre(0) / "edp0000099p00003sfffffffffffff.xml", "mal formé");
  const NomsEssai noms;
  // Names are looked up from the number read in each file's code: 12 here, which has the awkward
  // name.
  dossier.ConstruireSite(0, noms);
  const std::string grille = Lire(Genre(0) / NomPageGrille(code));
  const std::string genre = Lire(dossier.CheminPageGenre(0));
  const std::string index = Lire(dossier.CheminIndex());
  for (const std::string* page : {&grille, &genre, &index}) {
    EXPECT_TRUE(platform::EstXmlBienForme(*page)) << *page;
    EXPECT_EQ(page->find("<script"), std::string::npos);
    EXPECT_EQ(page->find("<b>"), std::string::npos) << *page;
  }
  // The title joins the resource and the period with " - ", and only the names are escaped.
  EXPECT_NE(grille.find("&lt;b&gt;&amp;&quot;x&quot;&#39; - Année"), std::string::npos) << grille;
  EXPECT_NE(grille.find("src=\"" + code + "_b_x.png\""), std::string::npos) << grille;
  EXPECT_NE(grille.find("<li>a &amp; b</li>"), std::string::npos) << grille;
  // The kind page sits beside the kind's folder and the grid page inside it, so the link carries
  // the folder while the picture above needs only its file name. Relative links let the site be
  // moved as a whole.
  EXPECT_NE(genre.find("href=\"professeurs/" + NomPageGrille(code) + "\""), std::string::npos) << genre;
  EXPECT_EQ(genre.find("edp0000099"), std::string::npos) << genre;  // a broken description is left out
  EXPECT_NE(index.find("<meta name=\"versionzok\" content=\"14.0.3.1\" />"), std::string::npos) << index;
  EXPECT_NE(index.find("href=\"professeurs.html\""), std::string::npos) << index;
  // The index just written carries the current version, so a site does not count as old right
  // after being built.
  EXPECT_FALSE(dossier.SiteAncien());

  platform::TDocumentXml lu;
  lu.Charger(grille);
  std::string texte;
  // A std::function captured by reference is what allows the lambda to call itself through the
  // nested elements.
  std::function<void(const platform::TElementXml&)> tout = [&](const platform::TElementXml& e) {
    texte += e.Texte().value_or("");
    for (const auto& f : e.Enfants()) tout(f);
  };
  tout(lu.Racine());
  EXPECT_NE(texte.find("<b>&\"x\"'"), std::string::npos) << texte;  // shown as that very text
}

}  // namespace
}  // namespace brevanor
