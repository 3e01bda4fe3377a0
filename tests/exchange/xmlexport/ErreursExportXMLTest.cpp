// The export's error list by level and its tracer.
#include <gtest/gtest.h>

#include "core/services/Resultat.h"
#include "exchange/administration/BaseDbXML.h"
#include "exchange/xmlexport/ErreursExportXML.h"

namespace brevanor {
namespace {

// Only the article number varies, so it is enough to identify an error in the lists. The caller
// hands the returned pointer to a list or to an exception.
TErreurExportXML* Erreur(std::int32_t article) { return Creer<TErreurExportXML>("TArticleEssai", article, 3, "NOM"); }

// An absent list and an empty one both give an empty vector, so tests that care about the
// difference check has_value() themselves.
std::vector<std::int32_t> Articles(const std::optional<std::vector<TErreurExportXML*>>& liste) {
  std::vector<std::int32_t> r;
  if (liste)
    for (const TErreurExportXML* e : *liste) r.push_back(e->NumeroArticle);
  return r;
}

TEST(ListeErreursExportXML, RangeParNiveauDansLOrdreDArrivee) {
  TListeErreursExportXML liste(true);
  EXPECT_FALSE(liste.ToutesLesErreurs().has_value());
  EXPECT_FALSE(liste.ErreursDuNiveau(0).has_value());
  liste.AjouterErreur(1, Erreur(10));
  liste.AjouterErreur(0, Erreur(1));
  // 0x80 masked with 0x7F gives 0, so error 2 joins error 1 in level 0 and doesn't open a level of
  // its own.
  liste.AjouterErreur(0x80, Erreur(2));  // the level is masked to 7 bits
  liste.AjouterErreur(1, Erreur(11));
  EXPECT_EQ(Articles(liste.ErreursDuNiveau(0)), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Articles(liste.ErreursDuNiveau(1)), (std::vector<std::int32_t>{10, 11}));
  EXPECT_FALSE(liste.ErreursDuNiveau(2).has_value());
  // Levels come first, then arrival within a level: 10 was added before 1 but is listed after it.
  EXPECT_EQ(Articles(liste.ToutesLesErreurs()), (std::vector<std::int32_t>{1, 2, 10, 11}));
}

TEST(ListeErreursExportXML, FusionnerDeplaceLesErreursDUnArticleDansCellesDeLExport) {
  TListeErreursExportXML exportation(true);
  exportation.AjouterErreur(0, Erreur(1));
  {
    // This list dies at the end of the block, before the merged errors are read, so they must no
    // longer depend on it. Error 8 joins 1 in level 0, and 7 goes to level 1.
    TListeErreursExportXML article(false);
    article.AjouterErreur(1, Erreur(7));
    article.AjouterErreur(0, Erreur(8));
    exportation.Fusionner(article);
    EXPECT_TRUE(article.EstVide());
  }
  // The export's list frees them (the sanitised build reports a leak or a double free).
  EXPECT_EQ(Articles(exportation.ToutesLesErreurs()), (std::vector<std::int32_t>{1, 8, 7}));
}

TEST(ListeErreursExportXML, LesErreursDUneExceptionOuSesQuatreValeurs) {
  TListeErreursExportXML liste(true);
  // No error is attached to this exception, so its own four values make the single error checked
  // below.
  ExceptionObjetExportableXML simple("Erreur de format", "TEleveEssai", "pas d'info", 42, -1);
  liste.AjouterErreursException(0, simple);
  // Once errors are attached they are taken instead, and the exception's own values, such as
  // article 99, produce nothing.
  ExceptionObjetExportableXML multiple("plusieurs", "TEleveEssai", "ignoré", 99, 5);
  multiple.AjouterErreur(Erreur(3));
  multiple.AjouterErreur(Erreur(4));
  {
    // The copy is destroyed before the list is read, so errors 3 and 4 must outlive it.
    const ExceptionObjetExportableXML copie = multiple;  // a raise copies; the errors are freed once
    liste.AjouterErreursException(1, copie);
  }
  const auto toutes = liste.ToutesLesErreurs();
  ASSERT_TRUE(toutes.has_value());
  ASSERT_EQ(toutes->size(), 3u);
  const TErreurExportXML* e = (*toutes)[0];
  EXPECT_EQ(e->NomClasse, "TEleveEssai");
  EXPECT_EQ(e->Texte, "pas d'info");
  EXPECT_EQ(e->NumeroArticle, 42);
  EXPECT_EQ(e->NumeroChamp, -1);
  EXPECT_EQ(Articles(liste.ErreursDuNiveau(1)), (std::vector<std::int32_t>{3, 4}));
}

// Keeps only the traced text, which is how the test sees an echo reach the window. The other calls
// do nothing.
class TPatienceEssai : public IFenetrePatienceImport {
 public:
  std::string Traces;
  void Afficher() override {}
  void Cacher() override {}
  bool EstAffichee() const override { return true; }
  void FixerTexte(const std::string&) override {}
  void FixerMaximum(std::int32_t) override {}
  void FixerPosition(std::int32_t) override {}
  void FixerPourcentage(std::int32_t) override {}
  void Avancer(std::int32_t) override {}
  void AjouterTrace(const std::string& texte) override { Traces += texte; }
  void AttendreFermeture() override {}
};

TEST(TraceurDbXML, TraceLesStatutsSelonLeursBitsEtNEchoQuUneFoisLeMemeTexte) {
  TPatienceEssai patience;
  // The tracer is given the window's address, so the window is declared first and is destroyed
  // after it.
  TPossede<TTraceurDbXML> traceur(Creer<TTraceurDbXML>(&patience));
  // Status 68 is traced once the tracer is active, as the first case below shows, so the silence
  // here comes from inactivity alone.
  TPossede<TErreurStatut> inactif(Creer<TErreurStatut>("avant", std::uint8_t{68}));
  EXPECT_FALSE(traceur->GetActif());
  traceur->TracerStatut(inactif.get());
  EXPECT_EQ(patience.Traces, "");
  traceur->SetActif(true);

  // 68 is 64 + 4 and gives an error line, 72 is 64 + 8 and gives a warning. 4 alone gives nothing,
  // so the kind of message is not enough to be traced. 132 is 128 + 4: it is traced and also
  // echoed to the window.
  const struct {
    std::uint8_t statut;
    const char* ligne;  // nullptr: not traced
    bool echo;
  } cas[] = {
      {68, "ERREUR : texte", false},  {72, "WARNING : texte", false}, {64, "texte", false},
      {32, nullptr, false},           {4, nullptr, false},            {132, "ERREUR : texte", true},
  };
  std::string ecrit;
  traceur->SetSurEcriture([&](TCustomTraceur*, const std::string& ligne) { ecrit += ligne; });
  for (const auto& c : cas) {
    TPossede<TErreurStatut> s(Creer<TErreurStatut>("texte", c.statut));
    // The window's text accumulates over the cases, so an echo is detected by comparing it before
    // and after the call.
    const std::string echoAvant = patience.Traces;
    ecrit.clear();
    traceur->TracerStatut(s.get());
    if (c.ligne == nullptr) EXPECT_EQ(ecrit, "") << int(c.statut);
    else EXPECT_NE(ecrit.find(c.ligne), std::string::npos) << int(c.statut) << ": " << ecrit;
    EXPECT_EQ(patience.Traces != echoAvant, c.echo) << int(c.statut);
  }
  EXPECT_EQ(patience.Traces, "ERREUR : texte\n");
  // Level 0 with this text builds the line already echoed for status 132, so the window's text
  // doesn't grow. Level 1 with another text gives a new line, which is echoed.
  traceur->Tracer(0, "texte", true);  // the same text is not echoed twice
  traceur->Tracer(1, "autre", true);
  EXPECT_EQ(patience.Traces, "ERREUR : texte\nWARNING : autre\n");
}

}  // namespace
}  // namespace brevanor
