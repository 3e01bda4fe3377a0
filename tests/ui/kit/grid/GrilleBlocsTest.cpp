// The manual creation of blocks: the position rules, the drag threshold, the state machine,
// the refused press's delayed hint and the cancellations.
#include <string>
#include <vector>

#include "ui/kit/OutilsGrille.h"
#include "ui/kit/grid/GrilleBlocs.h"

using namespace brevanor;

namespace {

// A block protocol whose answers the test sets and whose calls it records.
class TBlocEssai : public TCreationBlocManuelle {
 public:
  using TCreationBlocManuelle::TCreationBlocManuelle;
  bool Active = true, Peut = true, Cree = true;
  std::uint8_t Reponse = 2;
  QString Message;
  std::vector<std::string> Journal;
  bool EstActive() override { return Active; }
  std::uint8_t Commencer(const TPositionBloc& p, QString& m) override {
    Journal.push_back("commencer" + std::to_string(p.Cote));
    m = Message;
    return Reponse;
  }
  bool PeutCreer(const TPositionBloc&) override { return Peut; }
  bool Creer(const TPositionBloc& p) override {
    Journal.push_back("creer" + std::to_string(p.Ligne));
    return Cree;
  }
  bool Etendre(const TPositionBloc& p) override {
    Journal.push_back("etendre" + std::to_string(p.Ligne));
    return true;
  }
  void Valider() override { Journal.push_back("valider"); }
  void ApresValidation() override { Journal.push_back("apres"); }
  void Annuler() override {
    Journal.push_back("annuler");
    TCreationBlocManuelle::Annuler();
  }
  void FixerAppui(int x, int y, int ligne, int colonne) {
    AppuiX = x;
    AppuiY = y;
    AppuiLigne = ligne;
    AppuiColonne = colonne;
  }
};

constexpr TEtatSouris blocsGauche{Qt::LeftButton, Qt::NoModifier};

}  // namespace

class GrilleBlocs : public GrilleTestBase {
 protected:
  void SetUp() override {
    GrilleTestBase::SetUp();
    Dimensionner(50, 20);
    Bloc = Creer<TBlocEssai>(Grille.get());
    Reference = TRef<ICreationBlocManuelle>(Bloc);
    Grille->SetCreationBlocManuelle(Reference);
  }
  void TearDown() override {
    Reference.Reinitialiser();
    GrilleTestBase::TearDown();
  }
  void Appuyer(int x, int y, TEtatSouris e = blocsGauche, Qt::MouseButton b = Qt::LeftButton) {
    Grille->SourisBas(b, e, x, y);
  }
  void Glisser(int x, int y, TEtatSouris e = blocsGauche) { Grille->SourisDeplacee(e, x, y); }
  void Relacher(int x, int y) { Grille->SourisHaut(Qt::LeftButton, {Qt::NoButton, Qt::NoModifier}, x, y); }
  TBlocEssai* Bloc = nullptr;
  TRef<ICreationBlocManuelle> Reference;
};

TEST_F(GrilleBlocs, UnBlocNaitApresLeSeuilPuisSEtendEtSeValide) {
  ASSERT_EQ(Grille->RowHeight(), 20);
  ASSERT_EQ(Grille->DirectionBlocs(), ssVertical);
  Appuyer(60, 41);  // cell (1, 2), left of its middle line (x 76)
  EXPECT_EQ(Bloc->GetEtat(), 1);
  EXPECT_EQ(Bloc->CurseurEcran(), 26);
  Glisser(60, 56);  // 15 pixels down: under Round(20 x 0.8)
  EXPECT_EQ(Bloc->GetEtat(), 1);
  Glisser(120, 70);  // another column: the position is not valid
  Glisser(60, 30);   // above the press point
  EXPECT_EQ(Bloc->GetEtat(), 1);
  Glisser(60, 57);  // 16 pixels
  EXPECT_EQ(Bloc->GetEtat(), 3);
  Glisser(60, 85);
  Relacher(60, 85);
  EXPECT_EQ(Bloc->GetEtat(), 0);
  EXPECT_EQ(Bloc->CurseurEcran(), 0);
  EXPECT_EQ(Bloc->Journal, (std::vector<std::string>{"commencer1", "creer2", "etendre4", "valider", "apres"}));
}

TEST_F(GrilleBlocs, UneCelluleParGroupeAbaisseLeSeuil) {
  Grille->SetCellulesParLigne(1);
  Appuyer(60, 41);
  Glisser(60, 52);  // 11 pixels
  EXPECT_EQ(Bloc->GetEtat(), 1);
  Glisser(60, 53);  // Round(20 x 0.6)
  EXPECT_EQ(Bloc->GetEtat(), 3);
  // A block refused by the descendant stays a press.
  Relacher(60, 53);
  Bloc->Cree = false;
  Appuyer(60, 41);
  Glisser(60, 70);
  EXPECT_EQ(Bloc->GetEtat(), 1);
}

TEST_F(GrilleBlocs, UnAutreBoutonAnnuleLeBloc) {
  Appuyer(60, 41);
  Glisser(60, 70);
  ASSERT_EQ(Bloc->GetEtat(), 3);
  Appuyer(60, 70, {Qt::LeftButton | Qt::RightButton, Qt::NoModifier}, Qt::RightButton);
  EXPECT_EQ(Bloc->GetEtat(), 0);
  EXPECT_EQ(Bloc->Journal.back(), "annuler");
  // Before the block exists a second button only stops the gesture.
  Appuyer(60, 41);
  Appuyer(60, 41, {Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier}, Qt::MiddleButton);
  EXPECT_EQ(Bloc->GetEtat(), 0);
  EXPECT_EQ(Bloc->CurseurEcran(), 0);
}

TEST_F(GrilleBlocs, UnAppuiRefuseMontreSaBulleApres300ms) {
  Bloc->Reponse = 1;
  Bloc->Message = "Cours impossible ici : la salle est déjà occupée par un autre cours sur ce créneau horaire";
  Appuyer(60, 41);
  EXPECT_EQ(Bloc->GetEtat(), 0);
  EXPECT_EQ(Bloc->CurseurEcran(), 15);
  Kit->AvancerHorloge(299);
  EXPECT_EQ(Bloc->Bulle(), nullptr);
  Kit->AvancerHorloge(1);
  ASSERT_NE(Bloc->Bulle(), nullptr);
  EXPECT_EQ(Bloc->Bulle()->geometry().topLeft(), Grille->Surface()->mapToGlobal(QPoint(76, 57)));
  EXPECT_LE(Bloc->Bulle()->width(), 250);
  EXPECT_GT(Bloc->Bulle()->height(), Bloc->Bulle()->fontMetrics().height());  // wrapped
  Relacher(60, 41);  // Arreter releases the hint
  EXPECT_EQ(Bloc->Bulle(), nullptr);
  // A refusal without a message shows nothing.
  Bloc->Message.clear();
  Appuyer(60, 41);
  Kit->AvancerHorloge(1000);
  EXPECT_EQ(Bloc->Bulle(), nullptr);
}

TEST_F(GrilleBlocs, EchappementEtPerteDeLaSouris) {
  Grille->EscapeOptions = EnsembleDrapeaux<TEscapeOptions, TEscapeOption>({es_Clavier});
  Appuyer(60, 41);
  Glisser(60, 70);
  QTest::keyClick(Grille.get(), Qt::Key_Escape);  // no SurEscape: the block goes on
  EXPECT_EQ(Bloc->GetEtat(), 3);
  int echappements = 0;
  Grille->SurEscape = [&](QWidget*, TEscapeOption) { ++echappements; };
  QTest::keyClick(Grille.get(), Qt::Key_Escape);
  EXPECT_EQ(Bloc->GetEtat(), 0);
  EXPECT_EQ(Bloc->Journal.back(), "annuler");
  EXPECT_EQ(echappements, 1);
  Relacher(60, 70);
  // A lost mouse before the block exists stops the gesture.
  Appuyer(60, 41);
  Grille->CaptureSourisPerdue();
  EXPECT_EQ(Bloc->GetEtat(), 0);
  EXPECT_EQ(Bloc->CurseurEcran(), 0);
  Glisser(60, 70);
  EXPECT_EQ(Bloc->GetEtat(), 0);
}

TEST_F(GrilleBlocs, PositionCoteEtMoitie) {
  TPositionBloc p;
  Bloc->FixerAppui(60, 41, 2, 1);  // the middle line of column 1 is x 76
  ASSERT_TRUE(Bloc->CalculerPosition(blocsGauche, 80, 55, 2, 1, p));
  EXPECT_EQ(p.Cote, 0);
  EXPECT_EQ(p.Moitie, 1);  // row 2 covers 41 to 63: its middle is 52
  ASSERT_TRUE(Bloc->CalculerPosition(blocsGauche, 70, 45, 2, 1, p));
  EXPECT_EQ(p.Cote, 1);
  EXPECT_EQ(p.Moitie, 0);
  Bloc->FixerAppui(90, 41, 2, 1);
  ASSERT_TRUE(Bloc->CalculerPosition(blocsGauche, 95, 45, 2, 1, p));
  EXPECT_EQ(p.Cote, 2);
  Bloc->FixerAppui(76, 41, 2, 1);
  EXPECT_FALSE(Bloc->CalculerPosition(blocsGauche, 80, 45, 2, 1, p));
  EXPECT_FALSE(Bloc->CalculerPosition(blocsGauche, 80, 45, 2, 2, p));  // another column
  // Blocks along a row: the row must stay and x must not go back.
  Grille->SetCellulesParColonne(4);
  ASSERT_EQ(Grille->DirectionBlocs(), ssHorizontal);
  Bloc->FixerAppui(60, 45, 2, 1);
  EXPECT_FALSE(Bloc->CalculerPosition(blocsGauche, 55, 45, 2, 1, p));
  ASSERT_TRUE(Bloc->CalculerPosition(blocsGauche, 130, 58, 2, 2, p));
  EXPECT_EQ(p.Cote, 0);
  EXPECT_EQ(p.Moitie, 1);
}

TEST_F(GrilleBlocs, LongueurEtAutreBouton) {
  TPositionBloc premiereMoitie, secondeMoitie;
  secondeMoitie.Moitie = 1;
  EXPECT_EQ(Bloc->Longueur(premiereMoitie, 3, 5), 2);
  EXPECT_EQ(Bloc->Longueur(secondeMoitie, 3, 5), 3);
  EXPECT_EQ(Bloc->Longueur(premiereMoitie, 5, 5), 1);
  struct Cas {
    Qt::MouseButtons tenus;
    Qt::MouseButton bouton;
    bool attendu;
  };
  const Cas cas[] = {{Qt::LeftButton, Qt::LeftButton, false},
                     {Qt::LeftButton | Qt::RightButton, Qt::LeftButton, true},
                     {Qt::MiddleButton, Qt::LeftButton, true},
                     {Qt::LeftButton, Qt::RightButton, true},
                     {Qt::NoButton, Qt::RightButton, false},
                     {Qt::RightButton, Qt::MiddleButton, true},
                     {Qt::MiddleButton, Qt::MiddleButton, false}};
  for (const Cas& c : cas)
    EXPECT_EQ(TCreationBlocManuelle::AutreBoutonEnfonce({c.tenus, Qt::NoModifier}, c.bouton), c.attendu)
        << int(c.tenus) << " " << int(c.bouton);
}

TEST_F(GrilleBlocs, LaGrilleTientUneReferenceQuElleRelache) {
  EXPECT_EQ(Bloc->GetCompteurReferences(), 2);
  EXPECT_EQ(Grille->CreationBlocManuelle().Get(), static_cast<ICreationBlocManuelle*>(Bloc));
  Grille.reset();
  EXPECT_EQ(Bloc->GetCompteurReferences(), 1);
}

TEST_F(GrilleBlocs, UnProtocoleInactifIgnoreLesAppuis) {
  Bloc->Active = false;
  Appuyer(60, 41);
  Glisser(60, 70);
  EXPECT_EQ(Bloc->GetEtat(), 0);
  EXPECT_TRUE(Bloc->Journal.empty());
}
