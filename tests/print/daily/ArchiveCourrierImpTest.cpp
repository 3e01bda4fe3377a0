// The mail archive print's rows and recorded pages over an archive display of the tests: the
// columns kept by recipients' kind and grouping level, the rows' fields and page marks, the
// column weights, a deleted model in red italics and the grouped class lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "print/daily/FauxArchiveCourrier.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor::test {
namespace {

// Two distinct values, so that a fill found on the recorded page tells which kind of line drew it:
// acMoyen2 the class lines, acClaire the recipient lines.
constexpr TColor acMoyen2 = 0xAA0008, acClaire = 0xAA0009;

class ArchiveCourrierImp : public ::testing::Test {
 protected:
  // Lays out and prints Archive into Services.Pages, which the lookups below then read. Archive
  // must be filled before the call, because the lines are built from it here. Each call makes a
  // new panel and a new report.
  void Imprimer() {
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportOldListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    auto* i = Creer<TImprimableArchiveCourrier>(*rapport);
    i->Couleurs.Moyen2 = acMoyen2;
    i->Couleurs.Claire = acClaire;
    i->Archive = &Archive;
    rapport->AssocierImprimanteListe(*panneau);
    Services.Imprimante->ZoneEssai = {4000, 2000};
    rapport->GetOptionsListe().AvecTitre = false;
    rapport->GetOptionsOldListe().NombreLignesEnTete = 3;
    rapport->CalculerEspaceColonnes();
    // The number of lines per page is read only once the title, header lines and column space are
    // settled, because it decides which lines get FinDePage.
    i->Lignes = ConstruireLignesArchive(Archive, rapport->GetOptionsOldListe().NombreLignesParPage);
    EXPECT_TRUE(rapport->ImprimerLignes(static_cast<std::int32_t>(i->Lignes.size()), false));
  }
  // Rectangles come back in the order they were recorded, from the first page only; at(0) throws
  // when no page was recorded.
  std::vector<TRect> Fonds(TColor couleur) const {
    std::vector<TRect> r;
    for (const auto& [rect, c] : Services.Pages.at(0).Fonds)
      if (c == couleur) r.push_back(rect);
    return r;
  }
  // Matches whole strings, looking in Libres before Textes, and gives the first hit or null. The
  // pointer leads into the recorded page, so it is good only until Services.Pages changes.
  const TTexteLp* Texte(const std::string& t) const {
    for (const auto* v : {&Services.Pages.at(0).Libres, &Services.Pages.at(0).Textes})
      for (const auto& x : *v)
        if (x.Chaine == t) return &x;
    return nullptr;
  }

  // Members are destroyed in reverse order: rapport goes first, while the panel, services and
  // context it was given, and the archive its printable points to, still exist.
  TFauxArchiveCourrier Archive;
  TContexteImpression Impression;
  TServicesRapportLp Services;
  std::unique_ptr<TPanneauReglagesImpression> panneau;
  TPossede<TRapportOldListeZOK> rapport;
};

}  // namespace

TEST(ArchiveCourrierColonnes, KeptByRecipientsKindAndGroupingLevel) {
  EXPECT_EQ(GenreArchiveCourrier(1), 0);
  EXPECT_EQ(GenreArchiveCourrier(2), 1);
  EXPECT_EQ(GenreArchiveCourrier(0), 2);
  using V = std::vector<std::size_t>;
  // The arguments are the kind, then the grouping level. Column 0 holds the class and column 5 the
  // cumul: kinds 0 and 1 show neither here, even at level 2 for kind 1, while kind 2 has the class
  // at both levels and gains the cumul at level 1.
  EXPECT_EQ(ColonnesArchiveCourrier(0, 0), (V{1, 2, 3, 4}));
  EXPECT_EQ(ColonnesArchiveCourrier(1, 2), (V{1, 2, 3, 4}));
  EXPECT_EQ(ColonnesArchiveCourrier(2, 0), (V{0, 1, 2, 3, 4}));
  EXPECT_EQ(ColonnesArchiveCourrier(2, 1), (V{0, 1, 2, 3, 4, 5}));
}

TEST(ArchiveCourrierLignes, FieldsOfEachLineAndTheLastOfEachPageMarked) {
  TFauxArchiveCourrier archive;
  archive.Element = 0;  // students
  archive.Niveau = 1;
  archive.Lignes = {{1, "", "", 0, "", true, "", "3A", 2}, {2, "MARTIN", "Léa", 0, "", true, "", "3A", 2},
                    TFauxArchiveCourrier::Lettre("MARTIN", "Convocation"),
                    TFauxArchiveCourrier::Lettre("MARTIN", "Ancien modèle", false),
                    TFauxArchiveCourrier::Lettre(std::string(60, 'N'), "Convocation")};
  const auto lignes = ConstruireLignesArchive(archive, 2);
  ASSERT_EQ(lignes.size(), 5u);
  EXPECT_EQ(lignes[1].Destinataire, "MARTIN Léa");
  EXPECT_TRUE(lignes[1].Date.empty());
  EXPECT_TRUE(lignes[1].Categorie.empty());
  EXPECT_EQ(lignes[0].Cumul, "2");
  EXPECT_EQ(lignes[2].Date, periodes::TexteDateCourte(46028));
  EXPECT_EQ(lignes[2].Categorie, "Absences");
  EXPECT_FALSE(lignes[2].ModeleAbsent);
  EXPECT_TRUE(lignes[3].ModeleAbsent);
  // The 60-letter name is cut to 50 bytes.
  EXPECT_EQ(lignes[4].Destinataire.size(), 50u);
  // Lines 2 and 4 end their pages, line 5 the list.
  std::vector<bool> fins;
  for (const auto& l : lignes) fins.push_back(l.FinDePage);
  EXPECT_EQ(fins, (std::vector<bool>{false, true, false, true, true}));
  // Teachers: neither class nor cumul.
  archive.Element = 1;
  archive.Niveau = 0;
  // The source lines are the same as before, so the kind and level alone account for the empty
  // fields; index 2 is still the first letter.
  const auto profs = ConstruireLignesArchive(archive, 10);
  EXPECT_TRUE(profs[2].Classe.empty());
  EXPECT_TRUE(profs[2].Cumul.empty());
}

TEST_F(ArchiveCourrierImp, TeachersFourColumnsWeighedAndADeletedModelInRedItalics) {
  Archive.Lignes = {TFauxArchiveCourrier::Lettre("DURAND", "Convocation"),
                    TFauxArchiveCourrier::Lettre("DURAND", "Modèle supprimé", false)};
  Imprimer();
  const auto titres = Fonds(clSilver);
  ASSERT_EQ(titres.size(), 4u);
  // The weights sum to 550, so the first column should take 200/550 of the titles' full width,
  // about 36 %; two units of slack absorb the rounding.
  const std::int32_t poids[] = {200, 100, 150, 100};
  const std::int32_t total = titres.back().Right - titres.front().Left;
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(titres[i].Right - titres[i].Left, poids[i] * total / 550.0, 2.0) << i;
  EXPECT_NE(Texte(TraduireOuCle("WinConstProfesseurs")), nullptr);
  const TTexteLp* supprime = Texte("Modèle supprimé");
  ASSERT_NE(supprime, nullptr);
  EXPECT_EQ(supprime->Couleur, clRed);
  EXPECT_TRUE(supprime->Italique);
  const TTexteLp* present = Texte("Convocation");
  ASSERT_NE(present, nullptr);
  EXPECT_EQ(present->Couleur, clBlack);
  EXPECT_FALSE(present->Italique);
}

TEST_F(ArchiveCourrierImp, GroupedStudentsClassLinesSpanAllButTheCumul) {
  Archive.Element = 3;
  Archive.Niveau = 1;
  Archive.Lignes = {{1, "", "", 0, "", true, "", "3A", 1}, {2, "MARTIN", "Léa", 0, "", true, "", "3A", 1},
                    TFauxArchiveCourrier::Lettre("MARTIN", "Convocation")};
  Imprimer();
  const auto titres = Fonds(clSilver);
  // Six titles mean columns 0 to 5, the set ColonnesArchiveCourrier(2, 1) gives, so index i of
  // titres is column i in the checks below.
  ASSERT_EQ(titres.size(), 6u);
  // The class line from the class to the category column, its cumul beside it.
  const auto classes = Fonds(acMoyen2);
  ASSERT_EQ(classes.size(), 2u);
  EXPECT_EQ(classes[0].Left, titres[0].Left);
  EXPECT_EQ(classes[0].Right, titres[4].Right);
  EXPECT_EQ(classes[1].Left, titres[5].Left);
  // The recipient line from the recipient to the category column.
  const auto destinataires = Fonds(acClaire);
  // Three fills: the class cell, the merged cell over columns 1 to 4, then the cumul, hence index
  // 1 for the merged one.
  ASSERT_EQ(destinataires.size(), 3u);
  EXPECT_EQ(destinataires[1].Left, titres[1].Left);
  EXPECT_EQ(destinataires[1].Right, titres[4].Right);
  // The class printed once per group: not on the letter line.
  int classesEcrites = 0;
  for (const auto* v : {&Services.Pages.at(0).Libres, &Services.Pages.at(0).Textes})
    for (const auto& x : *v) classesEcrites += x.Chaine == "3A" ? 1 : 0;
  EXPECT_EQ(classesEcrites, 2);  // the class line and the recipient line's class cell
}

}  // namespace brevanor::test
