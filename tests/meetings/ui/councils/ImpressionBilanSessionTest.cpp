// The course hours lost to a council session printed by the print of the courses not held:
// the session's balance over a school built by the orders, run to one PDF file read back with
// pdftotext (the session, the class, the time lost).
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <cstring>

#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "meetings/ui/councils/FicheAffichageBilanSession.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/councils/FicheImpConseilCoursNonAssures.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// Places a council over part of a teacher's lesson and checks that the time lost goes unchanged
// from the session balance to the printed page. CoursProfesseur supplies both the council's course
// and the lesson. The session, the council and the relations are created first, since the balance
// is built from Base; the print dialog is then driven by mouse clicks and its PDF read back as
// text.
class ImpressionBilanSessionTest : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
    d.Matieres = 1;
    Preparer("brevanor-bilan-session", d, 2);
    Fichier = Dossier / "bilan.pdf";
  }
  TEmploiDuTemps& Edt() { return *TEmploiDuTemps::Instance(Application, Base->GetNumero()); }
  // Creates the course through the order, then reads the record back and overwrites its status,
  // place and length, so the test decides which steps it covers: place 1 with length 2 covers
  // steps 1 and 2. Weeks 1 to 52 are added to its domain so that it is also held in the session's
  // week.
  std::uint32_t CoursProfesseur(std::uint8_t statut, std::uint32_t place, std::uint32_t duree) {
    const std::uint32_t professeur[] = {Ecole.Professeurs[0]};
    const std::uint32_t cours = CreerUnCoursSimple(Edt(), 1, FC_Hebdomadaire, TypeDomaineHebdomadaire::AnneeEntiere(),
                                                   duree, Ecole.Matieres[0], 0, GenreProfesseur, professeur);
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(Base, cours, c));
    c.StatutCours = statut, c.Etat = EC_Pose, c.Place = place, c.Duree = duree;
    for (std::int32_t w = 1; w <= 52; ++w) c.DomaineCours.Inclure(w);
    EXPECT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), cours, &c));
    return cours;
  }
};

TEST_F(ImpressionBilanSessionTest, TheSessionsLostHoursArePrintedToPDF) {
  const TGrilleSemaine g = GrilleDeBase(Base);
  // Starts two weeks into the school year and advances at most six days to a Monday; the floor
  // drops any time of day so that the session dates are whole days.
  double lundi = std::floor(g.DebutAnnee) + 14;
  while (platform::JourDeLaSemaine(lundi) != 2) lundi += 1;
  TResultatParCode* r = nullptr;
  std::uint32_t s = 0;
  // Three days of eight steps give the 24 steps of the session, so DateFin, DureeParJour,
  // JoursDansSession and PlacesDansSession have to be changed together.
  const TValeursSessionConseil v{.DateDebut = lundi, .DateFin = lundi + 2, .PlaceRelativeAZoZ = 0, .PlacesParSequence = 2,
                                 .DureeParJour = 8, .JoursDansSession = 3, .PlacesDansSession = 24};
  ASSERT_TRUE(CreerSessionConseil(Base, "Hiver", v, &r, 0, &s)) << (r != nullptr ? r->Message() : "");
  delete r;
  // A council of the first teacher on Monday's steps 1 and 2, mandatory; his lesson of the
  // first class on steps 0 to 3 loses the council's two steps.
  const std::uint32_t coursConseil = CoursProfesseur(SC_ConseilDeClasse, 1, 2);
  std::uint32_t conseil = 0;
  ASSERT_TRUE(CreerConseilDeClasse(Base, s, coursConseil, &r, 0, &conseil)) << (r != nullptr ? r->Message() : "");
  delete r;
  const std::uint32_t lecon = CoursProfesseur(SC_EnseignementNormal, 0, 4);
  {
    TTransactionCoursEtRelationPourConseil relations(Base);
    ASSERT_NE(relations.CreerRelation(coursConseil, GenreProfesseur, Ecole.Professeurs[0], true), 0u);
    ASSERT_NE(relations.CreerRelation(lecon, GenreClasse, Ecole.Classes[0], false), 0u);
  }
  // The balance and the property bag below are declared before the dialog, which is given raw
  // pointers to them, so they are destroyed after it.
  const TBilanSessionConseilsImp bilan(Base, s);
  ASSERT_GE(bilan.NombreLignesBilanSession(), 2);
  TEnvironnementConseilCoursNonAssures e;
  e.Impression = EnvironnementImpression();
  e.Bilan = &bilan;
  auto sac = CreerPossede<TProprietes>();
  std::unique_ptr<TFicheImpConseilCoursNonAssures> d(TFicheImpConseilCoursNonAssures::Creer(std::move(e)));
  ASSERT_NE(d, nullptr);
  d->Proprietes = sac.get();
  d->show();
  TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(pdf, nullptr);
  // One document for the whole run, which is why exactly one file is expected below.
  pdf->OptionsPDF().UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers.front().string() + "' -");
  EXPECT_NE(texte.find("Hiver"), std::string::npos) << texte;
  EXPECT_NE(texte.find(TAccesClasses::GetNom(Base, Ecole.Classes[0])), std::string::npos) << texte;
  // An empty string would be found in any text, so the exact value is checked next: the council's
  // steps 1 and 2 fall inside the lesson's steps 0 to 3, and two half-hour steps make 1h00.
  EXPECT_NE(texte.find(bilan.LigneBilanSession(1).NonAssure), std::string::npos) << texte;
  EXPECT_EQ(bilan.LigneBilanSession(1).NonAssure, "1h00");
}

}  // namespace
}  // namespace brevanor::test
