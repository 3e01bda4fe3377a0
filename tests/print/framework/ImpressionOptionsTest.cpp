/*
 * Checks the print option objects in two ways: how they read from and write to a bag of named
 * properties, and how they turn lengths into pixels for a given resolution. The reading tests fill
 * a bag by hand, load it into a fresh object and look at which values were accepted, bounded or
 * left at their defaults. The round-trip test writes changed objects out, compares the exact key
 * names, then reads them into new objects. The last tests need no bag: they set fields directly
 * and compare results with sizes worked out at 300 dpi. Each test builds its own objects, so they
 * share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "print/framework/ImpressionOptions.h"
#include "print/framework/ImpressionUnites.h"

using namespace brevanor;

namespace {

// Gathers the names the enumerator gives, which are full dotted paths such as "Page.Marges.Haut".
// A set makes the comparison independent of the order of writing, but it also hides a key listed
// twice.
std::set<std::string> clesOptions(const TProprietes& sac) {
  std::set<std::string> cles;
  // The enumerator starts before the first entry, so MoveNext must succeed before Current is read.
  auto e = sac.GetEnumerator();
  while (e->MoveNext()) cles.insert(e->Current().Nom);
  return cles;
}

// Keys missing from the bag leave the fields as the constructor set them; a new object serves as
// the reference, so the defaults are not repeated here.
TEST(OptionsImpression, ReportNodeWithOnlyTheOrientation) {
  auto sac = CreerPossede<TProprietes>();
  sac->Ajouter("OptionsRapport.Orientation", ValeurPropEntier(0));
  auto options = CreerPossede<TOptionsRapport>();
  // The dot in the added name made a child node. The options read from that child, so they look
  // for "Orientation" without the prefix.
  options->LireProprietes(*sac->Lire("OptionsRapport").Proprietes());
  EXPECT_EQ(options->Orientation, 0);
  const auto neuves = CreerPossede<TOptionsRapport>();
  EXPECT_EQ(options->Marges, neuves->Marges);
  EXPECT_EQ(options->PolicePied, neuves->PolicePied);
  EXPECT_TRUE(options->EnteteDate && options->EnteteNumPage && !options->EnteteNomBase && options->AvecPied);
  EXPECT_TRUE(options->LignesPied.empty());
}

TEST(OptionsImpression, MailAndPictureRules) {
  auto sac = CreerPossede<TProprietes>();
  sac->Ajouter("DocumentImprimable", ValeurPropBooleen(0));
  sac->Ajouter("ApercuDansEditeur", ValeurPropBooleen(0));
  auto mail = CreerPossede<TOptionsCibleEmail>();
  mail->LireProprietes(*sac);
  // Both flags were stored as 0, yet the printable document comes back on: the two cannot both be
  // off after a read. With the preview on, a stored 0 is kept, as the round trip below shows.
  EXPECT_TRUE(mail->DocumentImprimable);
  EXPECT_FALSE(mail->ApercuDansEditeur);

  // The same picture keys at the top or in an older "ImageHTML" node read alike; a stored
  // width above 1600 reads as 1600 and a height below 300 as 300.
  const auto remplir = [](TProprietes& s, const std::string& prefixe) {
    // The prefix has to bring its own dot, since it is simply joined to the key.
    s.Ajouter(prefixe + "FormatDocument", ValeurPropEntier(3));
    s.Ajouter(prefixe + "TailleDocumentPersonnaliseX", ValeurPropEntier(5000));
    s.Ajouter(prefixe + "TailleDocumentPersonnaliseY", ValeurPropEntier(10));
    s.Ajouter(prefixe + "UniteDocumentPersonnalise", ValeurPropEntier(2));
  };
  auto plat = CreerPossede<TProprietes>(), ancien = CreerPossede<TProprietes>();
  remplir(*plat, "");
  remplir(*ancien, "ImageHTML.");
  auto a = CreerPossede<TOptionsCiblePDF>(), b = CreerPossede<TOptionsCiblePDF>();
  a->LireProprietes(*plat);
  b->LireProprietes(*ancien);
  for (const auto* o : {a.get(), b.get()}) {
    EXPECT_EQ(o->RenduImage.Format, 3);
    EXPECT_EQ(o->RenduImage.Largeur, 1600);
    EXPECT_EQ(o->RenduImage.Hauteur, 300);
    EXPECT_EQ(o->RenduImage.Unite, 2);
  }
  // Never written inside that node.
  auto ecrit = CreerPossede<TProprietes>();
  a->EcrireProprietes(*ecrit);
  EXPECT_FALSE(ecrit->Existe("ImageHTML"));
}

// Most values set here differ from the defaults, so a key that is written but not read back makes
// a comparison fail.
TEST(OptionsImpression, EveryPersistedKeyReturns) {
  auto rapport = CreerPossede<TOptionsRapport>();
  rapport->Orientation = 0;
  rapport->AvecPied = false;
  rapport->LignesPied = {"Ligne 1", "Ligne é 2"};
  rapport->EnteteNomBase = true, rapport->EnteteNomEtablissement = false;
  rapport->EnteteNumPage = false, rapport->EnteteDate = false;
  rapport->Marges = TMarges(1.5, 2.25, 0.5, 3);
  rapport->PolicePied = TPoliceImpression(10, 6, "Courier");
  auto imprimable = CreerPossede<TOptionsImprimable>();
  imprimable->GestionRenvois = 3;
  imprimable->Police = TPoliceImpression(9, 4, "Times");
  imprimable->EstRenvoisParBloc = true;
  imprimable->RenduTitre.Police = TPoliceImpression(14, 7, "Verdana");
  imprimable->PoliceCommentaire = TPoliceImpression(7, 2, "Arial");
  auto imprimante = CreerPossede<TOptionsCibleImprimante>();
  imprimante->CopiesTriees = true, imprimante->FormatPapier = 9, imprimante->NoirEtBlanc = true;
  imprimante->Copies = 4;  // not persisted
  auto pdf = CreerPossede<TOptionsCiblePDF>();
  pdf->RenduImage.Format = 3, pdf->RenduImage.Largeur = 800, pdf->RenduImage.Hauteur = 600, pdf->RenduImage.Unite = 1;
  pdf->UnDocumentParRessource = true, pdf->OuvertureDossier = true;
  auto mail = CreerPossede<TOptionsCibleEmail>();
  mail->DocumentImprimable = false, mail->ApercuDansEditeur = true, mail->AjusterDansEditeur = false;
  mail->TypeDocument = 0;

  // One bag per object, so that each set of keys can be compared on its own; the indexes must stay
  // in step between writing, checking and reading.
  auto sacs = std::array{CreerPossede<TProprietes>(), CreerPossede<TProprietes>(), CreerPossede<TProprietes>(),
                         CreerPossede<TProprietes>(), CreerPossede<TProprietes>()};
  rapport->EcrireProprietes(*sacs[0]);
  imprimable->EcrireProprietes(*sacs[1]);
  imprimante->EcrireProprietes(*sacs[2]);
  pdf->EcrireProprietes(*sacs[3]);
  mail->EcrireProprietes(*sacs[4]);
  // The comparison is exact: an added, dropped or renamed key fails. These names are what stored
  // options are found by, so renaming one would make older values read as missing.
  EXPECT_EQ(clesOptions(*sacs[0]),
            (std::set<std::string>{"Orientation", "Page.AvecPied", "Page.Pied", "Page.Entete.NomBase",
                                   "Page.Entete.NomEtablissement", "Page.Entete.NumPage", "Page.Entete.Date",
                                   "Page.Marges.Haut", "Page.Marges.Bas", "Page.Marges.Gauche", "Page.Marges.Droite",
                                   "PolicePied.TailleSouhaitee", "PolicePied.TailleMin", "PolicePied.Nom"}));
  EXPECT_EQ(clesOptions(*sacs[1]),
            (std::set<std::string>{"GestionRenvois", "Police.TailleSouhaitee", "Police.TailleMin", "Police.Nom",
                                   "EstRenvoisParBloc", "RenduTitre.Police.TailleSouhaitee",
                                   "RenduTitre.Police.TailleMin", "RenduTitre.Police.Nom",
                                   "PoliceCommentaire.TailleSouhaitee", "PoliceCommentaire.TailleMin",
                                   "PoliceCommentaire.Nom"}));
  EXPECT_EQ(clesOptions(*sacs[2]), (std::set<std::string>{"CopiesTriees", "FormatPapier", "NoirEtBlanc"}));
  // The footer lines are stored as one string joined by CR LF and split again on reading.
  EXPECT_EQ(sacs[0]->Lire("Page.Pied").Chaine(), "Ligne 1\r\nLigne é 2");

  auto rapport2 = CreerPossede<TOptionsRapport>();
  auto imprimable2 = CreerPossede<TOptionsImprimable>();
  auto imprimante2 = CreerPossede<TOptionsCibleImprimante>();
  auto pdf2 = CreerPossede<TOptionsCiblePDF>();
  auto mail2 = CreerPossede<TOptionsCibleEmail>();
  rapport2->LireProprietes(*sacs[0]);
  imprimable2->LireProprietes(*sacs[1]);
  imprimante2->LireProprietes(*sacs[2]);
  pdf2->LireProprietes(*sacs[3]);
  mail2->LireProprietes(*sacs[4]);
  EXPECT_EQ(rapport2->Orientation, 0);
  EXPECT_FALSE(rapport2->AvecPied);
  EXPECT_EQ(rapport2->LignesPied, rapport->LignesPied);
  EXPECT_TRUE(rapport2->EnteteNomBase);
  EXPECT_FALSE(rapport2->EnteteNomEtablissement || rapport2->EnteteNumPage || rapport2->EnteteDate);
  EXPECT_EQ(rapport2->Marges, rapport->Marges);
  EXPECT_EQ(rapport2->PolicePied, rapport->PolicePied);
  EXPECT_EQ(imprimable2->GestionRenvois, 3);
  EXPECT_EQ(imprimable2->Police, imprimable->Police);
  EXPECT_TRUE(imprimable2->EstRenvoisParBloc);
  EXPECT_EQ(imprimable2->RenduTitre.Police, imprimable->RenduTitre.Police);
  EXPECT_EQ(imprimable2->PoliceCommentaire, imprimable->PoliceCommentaire);
  // The title has no key in the set above, so the new object shows its default.
  EXPECT_EQ(imprimable2->Titre, "Titre non précisé");
  EXPECT_TRUE(imprimante2->CopiesTriees && imprimante2->NoirEtBlanc);
  EXPECT_EQ(imprimante2->FormatPapier, 9);
  // The 4 copies set above are not stored, hence the default of 1.
  EXPECT_EQ(imprimante2->Copies, 1);
  EXPECT_EQ(pdf2->RenduImage.Format, 3);
  EXPECT_EQ(pdf2->RenduImage.Largeur, 800);
  EXPECT_EQ(pdf2->RenduImage.Hauteur, 600);
  EXPECT_EQ(pdf2->RenduImage.Unite, 1);
  EXPECT_TRUE(pdf2->UnDocumentParRessource && pdf2->OuvertureDossier);
  EXPECT_FALSE(mail2->DocumentImprimable);
  EXPECT_TRUE(mail2->ApercuDansEditeur);
  EXPECT_FALSE(mail2->AjusterDansEditeur);
  EXPECT_EQ(mail2->TypeDocument, 0);
}

// Out-of-range numbers fall back to the default instead of moving to the nearest limit: a margin
// of 50.5 reads as 1, not 50. The picture sizes above behave differently and are clamped.
TEST(OptionsImpression, ValuesReadAreBounded) {
  auto sac = CreerPossede<TProprietes>();
  sac->Ajouter("Orientation", ValeurPropEntier(7));
  sac->Ajouter("PolicePied.TailleSouhaitee", ValeurPropEntier(0));
  sac->Ajouter("PolicePied.TailleMin", ValeurPropEntier(201));
  sac->Ajouter("Page.Marges.Haut", ValeurPropExtended(-1));
  sac->Ajouter("Page.Marges.Bas", ValeurPropExtended(50.5));
  // NaN makes every ordered comparison false, so a check written only as "below 0 or above 50"
  // would let it through.
  sac->Ajouter("Page.Marges.Gauche", ValeurPropExtended(std::nan("")));
  sac->Ajouter("Page.Marges.Droite", ValeurPropExtended(50));
  auto options = CreerPossede<TOptionsRapport>();
  options->LireProprietes(*sac);
  EXPECT_EQ(options->Orientation, 1);
  EXPECT_EQ(options->PolicePied, TPoliceImpression(8, 5, "Arial"));
  // The order is top, bottom, right, left: the accepted 50 of the right margin stands third. It
  // also shows that the limit itself is allowed.
  EXPECT_EQ(options->Marges, TMarges(1, 1, 50, 1));

  // The unit of the margins is not stored: the numbers read go into the object's unit.
  auto pouces = CreerPossede<TOptionsRapport>();
  pouces->Marges.Unite = impInch;
  sac->Modifier("Page.Marges.Droite", ValeurPropExtended(30));  // above 50 cm in inches
  sac->Modifier("Page.Marges.Haut", ValeurPropExtended(2));
  pouces->LireProprietes(*sac);
  EXPECT_EQ(pouces->Marges.Unite, impInch);
  EXPECT_DOUBLE_EQ(pouces->Marges.Haut(), 2);
  // 30 inches are 76.2 cm, so the value is refused and the 1 stays, while 2 inches (5.08 cm) pass.
  EXPECT_DOUBLE_EQ(pouces->Marges.Droite(), 1);

  // A key of another kind stops the reading with the bag's error.
  sac->Modifier("Orientation", ValeurPropChaine("0"));
  EXPECT_THROW(options->LireProprietes(*sac), EExceptionProprieteTypeMismatch);
}

TEST(OptionsImpression, HeaderHasContent) {
  auto o = CreerPossede<TOptionsRapport>();
  // The date and page number are on by default and need no text, so they are enough for a header.
  EXPECT_TRUE(o->AEnTete());
  o->EnteteDate = o->EnteteNumPage = false;
  o->EnteteNomBase = true;
  o->TexteBase = "  ";
  EXPECT_FALSE(o->AEnTete());  // the names asked for are blank
  o->TexteEtablissement = "Lycée";
  EXPECT_TRUE(o->AEnTete());
  // Only the base name is still asked for, and its text is blank; the filled school name no longer
  // counts.
  o->EnteteNomEtablissement = false;
  EXPECT_FALSE(o->AEnTete());
}

TEST(OptionsImpression, LengthsInPixels) {
  const TConvertisseurUnitesImp c(300, 300);
  TMarges m(2.54, 0.05, 1, 0.05);
  EXPECT_EQ(m.MargeEnPixels(0, c), 300);
  EXPECT_EQ(m.MargeEnPixels(1, c), 6);  // 5.9
  EXPECT_DOUBLE_EQ(m.MargeEnMillimetres(0, c), 25.4);
  m.Unite = impInch;
  EXPECT_EQ(m.MargeEnPixels(2, c), 300);
  m.Unite = impPixel;
  m.Valeurs = {2.5, 3.5, -2.5, 0};
  // This rounding differs from ArrondiImp, which takes halves to the even neighbour: 2.5 gives 3
  // here, and -2.5 gives floor(-2.0) = -2.
  EXPECT_EQ(m.MargeEnPixels(0, c), 3);  // floor(v + 0.5)
  EXPECT_EQ(m.MargeEnPixels(2, c), -2);
  // Passing through whole screen pixels loses precision: 3 x 96 / 300 = 0.96 becomes 1, so the
  // result is 0.265 mm instead of 0.254.
  EXPECT_NEAR(m.MargeEnMillimetres(0, c), 25.4 / 96, 1e-9);  // 3 device pixels are 1 screen pixel

  auto options = CreerPossede<TOptionsImprimable>();
  EXPECT_EQ(options->HauteurLigne(c), 33 + 6 + 6);
  // 33 is 8 points at 300 dpi (33.33) and 42 is 10 points (41.67): the argument adds to the size
  // in points before the conversion.
  EXPECT_EQ(options->HauteurLigne(c, 2), 42 + 12);
  EXPECT_EQ(options->RetraitTexte(c), 3);  // 5 x 3 div 4
  // At 10 dpi a screen pixel is about 0.1 device pixel, which rounds to 0, yet the indent remains
  // 1.
  EXPECT_EQ(options->RetraitTexte(TConvertisseurUnitesImp(10, 10)), 1);

  TRenduImage image;
  EXPECT_EQ(image.GetTailleEcran(c), std::make_pair(794, 1123));  // A4 at 96 dpi
  EXPECT_EQ(image.GetTailleDixiemesMm(c), std::make_pair(2100, 2970));
  image.Format = 3;
  EXPECT_EQ(image.GetTailleDixiemesMm(c), std::make_pair(2709, 2032));
  image.Format = 9;
  // An unknown format gives an empty size without an error, so callers have to expect zeros.
  EXPECT_EQ(image.GetTailleEcran(c), std::make_pair(0, 0));

  auto imprimante = CreerPossede<TOptionsCibleImprimante>();
  imprimante->LireMargesPhysiques(c, 59, 118);  // 0.5 cm and 1 cm
  // 59 / 300 x 2.54 = 0.4995: whole pixels cannot hold exactly 0.5 cm, hence the tolerance.
  EXPECT_NEAR(imprimante->MargesPeripherique.Gauche(), 0.4995, 1e-4);
  EXPECT_NEAR(imprimante->MargesPeripherique.Bas(), 0.999, 1e-3);
}

}  // namespace
