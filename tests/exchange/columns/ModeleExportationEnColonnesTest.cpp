// The rules of the column export dialog over a school built by the product's orders: the
// options read and written back, the kind refused outside its display, the columns' buttons,
// the preview's separator, the period a kind asks for, the question before replacing a file
// and the column order remembered by an export only.
#include "exchange/columns/ModeleExportationEnColonnes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "exchange/EssaisExports.h"
#include "model/courses/Calendriers.h"
#include "model/orders/Genres.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// Stands in for the program's services and answers from two strings a test sets: a display counts
// as current only when group and tab both match and the view is "LISTE". The tests use it to steer
// which kinds the dialog opens on or refuses.
class TServicesAffichage : public TServicesExportRessources {
 public:
  bool EstAffichageCourant(std::string_view groupe, std::string_view onglet, std::string_view affichage) override {
    return groupe == Groupe && onglet == Onglet && affichage == "LISTE";
  }
  std::string Groupe, Onglet;
};

// The services, the remembered context and the bag belong to the fixture, so they outlive every
// model a test builds. A second call to Modele() in the same test therefore sees what the first
// one left there.
class ModeleExportation : public essai::TEssaiExports {
 protected:
  std::unique_ptr<TModeleExportationEnColonnes> Modele() {
    auto m = std::make_unique<TModeleExportationEnColonnes>(base, &services, souvenir, false);
    m->DefinirProprietes(sac.get());
    return m;
  }
  int Indice(TModeleExportationEnColonnes& m, const char* classe) { return m.IndiceGenre(classe); }
  // Binary mode keeps the carriage returns, so the tests can compare exact line endings.
  std::string Lire(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  TServicesAffichage services;
  TContexteExportColonnes souvenir;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
};

// Covers the defaults with an empty bag first, then a bag filled with awkward values, then what
// closing writes back.
TEST_F(ModeleExportation, LesOptionsLuesEtRendues) {
  auto m = Modele();
  EXPECT_EQ(m->Separateur, '\t');
  EXPECT_EQ(m->Format, TFormatExport::Texte);
  EXPECT_EQ(m->Genres().size(), 8u);
  EXPECT_EQ(m->Genres().back().Classe, "TExportEnColonnesServicesParClasse");
  auto options = CreerPossede<TProprietes>();
  // Written in lower case on purpose: the class name is still recognised as the DBase format.
  options->Ajouter("CLASSSOURCEEXPORT", ValeurPropChaine("tsourceexportdbaseconfigurationexterne"));
  // Only the first character is kept, so ";x" reads as ';'. The resource separator below keeps
  // two, so "/+-" reads as "/+".
  options->Ajouter("SEPARATEUR", ValeurPropChaine(";x"));
  options->Ajouter("SEPARATEURRESSOURCE", ValeurPropChaine("/+-"));
  options->Ajouter("AVECENTETE", ValeurPropBooleen(1));
  options->Ajouter("CHEMINPARDEFAUT", ValeurPropChaine((Dossier / "absent").string()));
  sac->Ajouter("OPTIONS", ValeurPropProprietes(std::move(options)));
  // The options are read when the bag is handed over, so a new model is needed to see the node
  // just added.
  m = Modele();
  EXPECT_EQ(m->Format, TFormatExport::DBase);
  EXPECT_EQ(m->Separateur, ';');
  EXPECT_EQ(m->SeparateurRessource, "/+");
  EXPECT_TRUE(m->AvecEntete);
  EXPECT_EQ(m->Dossier, "");  // a folder that does not exist is forgotten
  std::string refus;
  ASSERT_TRUE(m->Choisir(Indice(*m, "TExportEnColonnesMatiere"), refus));
  EXPECT_EQ(m->ProposerNomFichier(""), (Dossier / "EXP_MAT.DBF").string());
  m->ChoisirFormat(TFormatExport::Fixe);
  // The folder of the path already typed is kept, while the name and extension are recomputed from
  // the kind and the format.
  EXPECT_EQ(m->ProposerNomFichier("/ailleurs/X.DBF"), "/ailleurs/EXP_MAT.TXT");
  // An empty custom separator falls back to "?", and choosing a separator moves the format from
  // fixed width back to delimited text.
  EXPECT_EQ(m->ChoisirSeparateur(0, ""), "?");
  EXPECT_EQ(m->Format, TFormatExport::Texte);
  m->Fermer();
  EXPECT_EQ(sac->LireChaine("OPTIONS.SEPARATEUR", ""), "?");
  EXPECT_EQ(sac->LireChaine("OPTIONS.CLASSSOURCEEXPORT", ""), "TSourceExportTxtConfigurationExterne");
  EXPECT_EQ(sac->LireChaine("OPTIONS.SEPARATEURRESSOURCE", ""), "/+");
  EXPECT_TRUE(sac->LireBooleen("OPTIONS.AVECENTETE", false));
}

TEST_F(ModeleExportation, UnGenreRefuseRendLePrecedent) {
  auto m = Modele();
  std::string refus;
  ASSERT_TRUE(m->Choisir(Indice(*m, "TExportEnColonnesProfesseur"), refus));
  services.Groupe = "SERV";
  services.Onglet = "DISCIPLINE";
  // With -1 no kind is asked for, so the current display decides.
  EXPECT_EQ(m->GenreALOuverture(-1), Indice(*m, "TExportEnColonnesServicesParDiscipline"));
  // The current display is the one by discipline, so the kind by class is refused. The message is
  // filled in and the index stays on the teachers.
  EXPECT_FALSE(m->Choisir(Indice(*m, "TExportEnColonnesServicesParClasse"), refus));
  EXPECT_EQ(refus, TexteTraduit("FicExporImpossibleExporterSevicesClasses"));
  EXPECT_EQ(m->IndiceCourant(), Indice(*m, "TExportEnColonnesProfesseur"));
  // Opened again from another display: the last kind chosen.
  services.Groupe.clear();
  EXPECT_EQ(Modele()->GenreALOuverture(-1), Indice(*m, "TExportEnColonnesProfesseur"));
  // An explicit index wins over the remembered kind.
  EXPECT_EQ(Modele()->GenreALOuverture(6), Indice(*m, "TExportEnColonnesCours"));
}

TEST_F(ModeleExportation, LesColonnesEtLeursBoutons) {
  auto m = Modele();
  std::string refus;
  ASSERT_TRUE(m->Choisir(Indice(*m, "TExportEnColonnesMatiere"), refus));
  const std::vector<std::string> declaration{"NUMERO", "CODE", "LIBELLE", "COULEUR"};
  EXPECT_EQ(m->Choisies, declaration);
  EXPECT_TRUE(m->Disponibles.empty());
  // Both indices refer to the list as it stood before the call: 0 is NUMERO and 2 is LIBELLE.
  // Removing one at a time without allowing for the shift would take COULEUR instead.
  m->Retirer({0, 2});
  EXPECT_EQ(m->Choisies, (std::vector<std::string>{"CODE", "COULEUR"}));
  EXPECT_EQ(m->Disponibles, (std::vector<std::string>{"NUMERO", "LIBELLE"}));
  // Columns are appended in the order of the indices given, so LIBELLE (1) comes before NUMERO
  // (0).
  m->Ajouter({1, 0});
  EXPECT_EQ(m->Choisies, (std::vector<std::string>{"CODE", "COULEUR", "LIBELLE", "NUMERO"}));
  // Monter and Descendre return the row's new position, which lets the selection follow it. NUMERO
  // goes from 3 to 2, then CODE from 0 to 1.
  EXPECT_EQ(m->Monter(3), 2);
  EXPECT_EQ(m->Descendre(0), 1);
  EXPECT_EQ(m->Choisies, (std::vector<std::string>{"COULEUR", "CODE", "NUMERO", "LIBELLE"}));
  // Nothing is selected among the available columns and the last chosen row is selected, so it can
  // only go up. No column is left to add.
  const auto b = m->Boutons({}, {3});
  EXPECT_TRUE(b.Monter);
  EXPECT_FALSE(b.Descendre);
  EXPECT_FALSE(b.Tous);
  EXPECT_FALSE(b.Ajouter);
  EXPECT_TRUE(b.Exporter);
  // Nothing was left to add, yet the call still restores the declared order.
  m->Tous();
  EXPECT_EQ(m->Choisies, declaration);
  m->Aucun();
  EXPECT_EQ(m->Disponibles, declaration);
  EXPECT_FALSE(m->Boutons({}, {}).Exporter);
}

TEST_F(ModeleExportation, ApercuEtFichierAvecLaTabulation) {
  for (const std::uint32_t n : ecole.Matieres) SetExtraitMatiere(base, n, true);
  auto m = Modele();
  std::string refus;
  ASSERT_TRUE(m->Choisir(Indice(*m, "TExportEnColonnesMatiere"), refus));
  m->Aucun();
  // After Aucun the available list is in declared order, which is what makes index 1 CODE and
  // index 0 NUMERO.
  m->Ajouter({1, 0});  // CODE, NUMERO
  m->AvecEntete = true;
  // The preview shows the tab as ">", while the file below holds a real tab.
  EXPECT_EQ(m->Apercu(), (std::vector<std::string>{"CODE>NUMERO", "M1>1", "M2>2"}));
  // The preview remembers no order; the export does.
  EXPECT_FALSE(sac->Existe("TExportEnColonnesMatiere"));
  const std::filesystem::path chemin = Dossier / "sortie" / "EXP_MAT.TXT";
  std::filesystem::create_directories(chemin.parent_path());
  // The count returned is of data rows, without the heading. No question is needed because the
  // file does not exist yet.
  EXPECT_EQ(m->Exporter(chemin.string(), nullptr), 2);
  // Lines are separated by CRLF, with none after the last.
  EXPECT_EQ(Lire(chemin), "CODE\tNUMERO\r\nM1\t1\r\nM2\t2");
  EXPECT_EQ(m->Dossier, chemin.parent_path().string());
  // Each column's zero-based position is saved under the kind's node; the default of -1 would
  // reveal a missing entry.
  EXPECT_EQ(sac->LireEntier("TExportEnColonnesMatiere.CODE", -1), 0);
  EXPECT_EQ(sac->LireEntier("TExportEnColonnesMatiere.NUMERO", -1), 1);
  // Reopened, the kind has that order.
  auto autre = Modele();
  ASSERT_TRUE(autre->Choisir(Indice(*autre, "TExportEnColonnesMatiere"), refus));
  EXPECT_EQ(autre->Choisies, (std::vector<std::string>{"CODE", "NUMERO"}));
  // Over an existing file the question comes first; no writes nothing.
  m->Tous();
  std::string posee;
  EXPECT_EQ(m->Exporter(chemin.string(), [&](const std::string& q) {
    posee = q;
    return false;
  }),
            -1);
  EXPECT_EQ(posee, Formater(TexteTraduit("FicExporUnFichierExisteDeja"), {std::string("\r\n")}));
  EXPECT_EQ(Lire(chemin), "CODE\tNUMERO\r\nM1\t1\r\nM2\t2");
  EXPECT_EQ(m->Exporter(chemin.string(), [](const std::string&) { return true; }), 2);
  // The first 25 characters end inside the fourth heading, enough to prove that the declared order
  // replaced CODE, NUMERO.
  EXPECT_EQ(Lire(chemin).substr(0, 25), "NUMERO\tCODE\tLIBELLE\tCoule");
}

TEST_F(ModeleExportation, LaPeriodeDuGenreDesCours) {
  // A calendar of three terms.
  ASSERT_TRUE(CreerCalendrier(base, "Trimestres", 0, 1));
  // Creating the calendar leaves the table positioned on it, so its number must be read before
  // anything moves that position.
  const std::uint32_t calendrier = NumeroCourantTable(TCalendrier::Table(base));
  ASSERT_TRUE(CreerPeriodesPourCalendrier(base, 0, calendrier));
  auto m = Modele();
  std::string refus;
  ASSERT_TRUE(m->Choisir(Indice(*m, "TExportEnColonnesCours"), refus));
  ASSERT_TRUE(m->AvecOption("NUMEROPERIODE"));
  ASSERT_TRUE(m->AvecPeriodes());
  // The remembered weeks are the whole year: nothing chosen, and exporting asks for a period.
  EXPECT_EQ(m->LignePeriode, -1);
  EXPECT_FALSE(m->VerifierPeriode(refus));
  EXPECT_EQ(refus, TexteTraduit("FicExportChoisirPeriode"));
  const auto lignes = m->LignesPeriodes();
  const auto periodes = TPeriode::PeriodesDuCalendrier(base, calendrier, true);
  // Equal sizes mean that this kind has no extra whole-year row, so row i stands for periodes[i].
  ASSERT_EQ(lignes.size(), periodes.size());
  EXPECT_EQ(lignes[1], TPeriode::GetNom(base, periodes[1]));
  // Choosing the row sets both the period number and its weeks, and the check that failed above
  // now passes.
  m->ChoisirLignePeriode(1);
  EXPECT_TRUE(m->VerifierPeriode(refus));
  EXPECT_EQ(m->Periode, periodes[1]);
  EXPECT_EQ(m->SemainesPeriode, TPeriode::GetDomaine(base, periodes[1]));
  // The subjects have no period: the whole-year row comes first and is chosen.
  auto matieres = Modele();
  ASSERT_TRUE(matieres->Choisir(Indice(*matieres, "TExportEnColonnesMatiere"), refus));
  EXPECT_EQ(matieres->LignesPeriodes().front(), TexteTraduit("FicExportAnneeComplete"));
  EXPECT_TRUE(matieres->VerifierPeriode(refus));
}

}  // namespace
}  // namespace brevanor
