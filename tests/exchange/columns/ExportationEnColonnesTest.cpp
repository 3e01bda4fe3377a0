// The column export base: the declared fields, the chosen columns, the adapter's run and the
// three configurable sinks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "exchange/EssaisEchange.h"
#include "exchange/columns/Convertisseurs.h"
#include "exchange/columns/ExportationEnColonnes.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// Students: a name, a birth place headed "LIEU NAISS", a comment whose head is its long
// label, and a key without field class. A record can be made to fail.
class TExportEleves : public TExportationEnColonnes {
 public:
  // Initialiser is called here and not left to the base constructor, because it needs the
  // DefinirChamps below: while a base constructor runs, a virtual call does not reach the derived
  // class.
  explicit TExportEleves(std::vector<std::array<std::string, 3>> lignes, const TProprietes* options = nullptr)
      : TExportationEnColonnes(options), lignes_(std::move(lignes)) {
    Initialiser();
  }
  // The arguments are the key, the field class, the label, the column head, the dBase name and the
  // width. With no head given, the label in capitals is used, which is how "Commentaire long" is
  // headed COMMENTAIRE LONG.
  void DefinirChamps() override {
    DeclarerChamp("NOM", &ClasseDe<TChampStdString>(), "Nom", "", "", 6);
    DeclarerChamp("LIEU", &ClasseDe<TChampStdString>(), "Lieu", "LIEU NAISS", "", 8);
    DeclarerChamp("COMMENTAIRE", &ClasseDe<TChampStdString>(), "Commentaire long", "", "", 4);
    DeclarerChamp("SANSCLASSE", nullptr, "Sans classe", "", "", 3);
  }
  void Debut() override {
    position_ = 0;
    ++debuts;
  }
  void Fin() override {}
  bool Suivant(TExport& exportation) override {
    if (position_ >= lignes_.size()) return false;
    // The end of the data is tested first, then the failure, before any field of this record is
    // filled. The initial -1 of echecA equals no position, so by default nothing fails.
    if (static_cast<int>(position_) == echecA) throw std::runtime_error("disque plein");
    // The keys are written in mixed case to show that the search ignores it. The result is cast
    // and used without a test, so each of these must stay declared with TChampStdString.
    const char* cles[] = {"nom", "Lieu", "COMMENTAIRE"};
    for (int i = 0; i < 3; ++i) {
      static_cast<TChampStdString*>(exportation.ChampParNom(cles[i]))->Valeur = lignes_[position_][static_cast<std::size_t>(i)];
    }
    ++position_;
    return true;
  }
  void Titre(std::string& texte) override { texte = "Élèves"; }
  void NomFichierParDefaut(std::string& texte) override { texte = "ELEVES.TXT"; }

  int debuts = 0;
  int echecA = -1;

 private:
  std::vector<std::array<std::string, 3>> lignes_;
  std::size_t position_ = 0;
};

const std::vector<std::array<std::string, 3>> DeuxEleves{{"Durand", "Nîmes", "abcdef"}, {"Li", "Alès", ""}};

struct TProgressionNotee : IProgressionEchange {
  void DefinirMaximum(std::int64_t m) override { maximum = m; }
  void DefinirValeur(std::int64_t v) override { valeur = v; }
  // The calls are counted apart from the sum of the steps, so a test can check one advance per
  // record whatever the step is.
  void Avancer(std::int64_t pas) override { valeur += pas; ++avances; }
  std::int64_t maximum = 0, valeur = 0, avances = 0;
};

TEST(ExportationEnColonnes, DeclarationsEtRecherches) {
  TExportEleves e(DeuxEleves);
  EXPECT_EQ(e.ColonnesChoisies, (std::vector<std::string>{"NOM", "LIEU", "COMMENTAIRE", "SANSCLASSE"}));
  EXPECT_EQ(e.EnteteDeCle("nom"), "NOM");
  EXPECT_EQ(e.EnteteDeCle("lieu"), "LIEU NAISS");
  // The four keys have ranks 0 to 3; a rank past the end gives an empty text, as an unknown key
  // gives a null class and a width of 0.
  EXPECT_EQ(e.Cle(4), "");
  EXPECT_EQ(e.ClasseDeCle("absent"), nullptr);
  EXPECT_EQ(e.ClasseDeCle("Nom"), &ClasseDe<TChampStdString>());
  EXPECT_EQ(e.LargeurDeCle("absent"), 0);
  std::string nom;
  // The dBase name is limited to 10 characters here, and no name was declared, so the key of 11
  // letters loses its last one.
  e.NomDBaseDeCle("COMMENTAIRE", 10, nom);
  EXPECT_EQ(nom, "COMMENTAIR");
  // Declaring a known key again, even in another case, changes that field in place: the count
  // stays at 4 while the dBase name and the width are the new ones.
  e.DeclarerChamp("commentaire", &ClasseDe<TChampStdString>(), "Note", "", "REMARQUE", 9);
  EXPECT_EQ(e.NombreChamps(), 4);
  e.NomDBaseDeCle("COMMENTAIRE", 10, nom);
  EXPECT_EQ(nom, "REMARQUE");
  EXPECT_EQ(e.LargeurDeCle("COMMENTAIRE"), 9);
  EXPECT_EQ(e.DefinirLargeur("absent", 3), nullptr);
  ASSERT_NE(e.DefinirLargeur("nom", 12), nullptr);
  EXPECT_EQ(e.LargeurDeCle("NOM"), 12);
  // The text starts non-empty so that its being cleared by a successful check can be seen.
  std::string message = "x";
  EXPECT_TRUE(e.PeutExporter(message));
  EXPECT_EQ(message, "");
}

TEST(ExportationEnColonnes, ColonnesDepuisLeSacDOptions) {
  auto sac = CreerPossede<TProprietes>();
  // Each key of the bag is a column and its integer the position. LIEU is added first with
  // position 1, so the expected order proves that the value decides and not the order of
  // insertion.
  sac->Ajouter("LIEU", ValeurPropEntier(1));
  sac->Ajouter("NOM", ValeurPropEntier(0));
  EXPECT_EQ(TExportEleves(DeuxEleves, sac.get()).ColonnesChoisies, (std::vector<std::string>{"NOM", "LIEU"}));
  // A position outside the count, a text value and a later key at the same position.
  sac->Ajouter("COMMENTAIRE", ValeurPropEntier(0));
  sac->Ajouter("SANSCLASSE", ValeurPropEntier(5));
  sac->Ajouter("NOMSCOMPLETS", ValeurPropChaine("1"));
  // COMMENTAIRE takes position 0 from NOM, LIEU keeps position 1, and position 5 and the text
  // value are passed over.
  EXPECT_EQ(TExportEleves(DeuxEleves, sac.get()).ColonnesChoisies, (std::vector<std::string>{"COMMENTAIRE", "LIEU"}));
}

TEST(ExportationEnColonnes, TexteDelimiteEtLargeurFixe) {
  TExportEleves e(DeuxEleves);
  {
    platform::TFluxMemoire sortie;
    TPossede<TSourceExportTxtConfigurationExterne> sink(Creer<TSourceExportTxtConfigurationExterne>(&sortie, ';'));
    sink->AvecEntete = true;
    TProgressionNotee progression;
    auto options = CreerPossede<TProprietes>();
    // The bag is passed by address because the run writes the column order into it. The result is
    // the number of records written.
    EXPECT_EQ(e.Exporter(*sink, &progression, &options), 2);
    // The key without field class has no column.
    EXPECT_EQ(essai::OctetsDe(sortie),
              "NOM;LIEU NAISS;COMMENTAIRE LONG\r\nDurand;N\xEEmes;abcdef\r\nLi;Al\xE8s;");
    EXPECT_EQ(progression.avances, 2);
    // The progress object is only lent for the run; the export must not keep its address, since
    // the object here ends with this block.
    EXPECT_EQ(e.Progression, nullptr);
    // The column order is stored, and chooses the same columns again.
    EXPECT_EQ(options->LireEntier("NOM", -1), 0);
    EXPECT_EQ(options->LireEntier("COMMENTAIRE", -1), 2);
    EXPECT_FALSE(options->Existe("SANSCLASSE"));
    EXPECT_EQ(TExportEleves(DeuxEleves, options.get()).ColonnesChoisies,
              (std::vector<std::string>{"NOM", "LIEU", "COMMENTAIRE"}));
  }
  {
    platform::TFluxMemoire sortie;
    TPossede<TSourceExportTxtColonnesFixesConfigurationExterne> sink(
        Creer<TSourceExportTxtColonnesFixesConfigurationExterne>(&sortie));
    EXPECT_EQ(e.Exporter(*sink, nullptr, nullptr), 2);
    // The columns follow one another without separator at widths 6, 8 and 4: short values are
    // padded with blanks, "abcdef" is cut to "abcd", and no line break follows the last record.
    EXPECT_EQ(essai::OctetsDe(sortie), "DurandN\xEEmes   abcd\r\nLi    Al\xE8s        ");
  }
}

TEST(ExportationEnColonnes, FichierDBase) {
  TExportEleves e(DeuxEleves);
  platform::TFluxMemoire sortie;
  TPossede<TSourceExportDBaseConfigurationExterne> sink(Creer<TSourceExportDBaseConfigurationExterne>(&sortie));
  EXPECT_EQ(e.Exporter(*sink, nullptr, nullptr), 2);
  const std::string o = essai::OctetsDe(sortie);
  // Three descriptors: a header of 32 + 3 * 32 + 2 bytes, records of 1 + 6 + 8 + 4 bytes.
  ASSERT_EQ(o.size(), 130u + 2 * 19 + 1);
  EXPECT_EQ(o.substr(0, 4), "\x03\x5F\x04\x1C");
  // The lengths are given explicitly because these strings contain zero bytes, at which a plain
  // literal would stop. The numbers are stored low byte first: 2 records, a header of 0x82 = 130
  // bytes and records of 0x13 = 19.
  EXPECT_EQ(o.substr(4, 4), std::string("\x02\0\0\0", 4));
  EXPECT_EQ(o.substr(8, 4), std::string("\x82\0\x13\0", 4));
  // "LIEU NAISS" keeps its 10 characters; the 16-character head is cut to its first 10.
  EXPECT_EQ(o.substr(32, 4), std::string("NOM\0", 4));
  EXPECT_EQ(o.substr(64, 10), "LIEU NAISS");
  EXPECT_EQ(o.substr(96, 10), "COMMENTAIR");
  EXPECT_EQ(o[96 + 11], 'C');
  EXPECT_EQ(static_cast<unsigned char>(o[96 + 16]), 4);
  EXPECT_EQ(o.substr(128, 2), std::string("\x0D\0", 2));
  // The values in the OEM code page ("î" is 8C, "è" 8A), cut to the widths.
  EXPECT_EQ(o.substr(130, 19), " DurandN\x8Cmes   abcd");
  EXPECT_EQ(o.substr(149, 19), " Li    Al\x8As        ");
  EXPECT_EQ(o.back(), '\x1A');
}

// A sink of its own kind: not one of the configurable ones.
class TSinkQuelconque : public TSourceExport {
 public:
  void Debut(const TCorrespondanceExport&) override { ++appels; }
  void EcrireLigne(const TCorrespondanceExport&) override { ++appels; }
  int appels = 0;
};

TEST(ExportationEnColonnes, UneSortieNonConfigurableEchoueAvantToutEnregistrement) {
  TExportEleves e(DeuxEleves);
  TPossede<TSinkQuelconque> sink(Creer<TSinkQuelconque>());
  auto options = CreerPossede<TProprietes>();
  EXPECT_THROW(e.Exporter(*sink, nullptr, &options), EExceptionImportExport);
  EXPECT_EQ(sink->appels, 0);
  EXPECT_EQ(e.debuts, 0);
  // The column order is stored before the sink is examined, so it is kept although the run fails
  // before Debut of either the export or the sink.
  EXPECT_EQ(options->LireEntier("LIEU", -1), 1);
}

TEST(ExportationEnColonnes, UnEchecEnCoursLaisseLeFichierIntact) {
  // The process number in the name keeps two runs at the same time from sharing the directory.
  const auto dossier = std::filesystem::temp_directory_path() / ("bv-exp-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string chemin = (dossier / "ELEVES.DBF").string();
  std::ofstream(chemin, std::ios::binary) << "ancien";
  TExportEleves e(DeuxEleves);
  // The first record goes through and the second throws, so the failure comes when output has
  // already begun. Enregistrer, the step that writes to the path, is then never reached, and the
  // old content must still be there.
  e.echecA = 1;
  TFichierSortie sortie;
  TPossede<TSourceExportDBaseConfigurationExterne> sink(Creer<TSourceExportDBaseConfigurationExterne>(sortie.Flux()));
  auto options = CreerPossede<TProprietes>();
  EXPECT_THROW(
      {
        e.Exporter(*sink, nullptr, &options);
        sortie.Enregistrer(chemin);
      },
      std::runtime_error);
  EXPECT_EQ(options->Nombre(), 3);
  std::ifstream lu(chemin, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "ancien");
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace brevanor
