#pragma once
// Message boxes carrying named options under their texts: check boxes, radio buttons and
// buttons added at run time, plus one check box at the bottom. One content frame lays the
// texts and options out, one delegate object answers INCheckBox for the five box classes, and
// the entry functions build, show and read such boxes in one call.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/controls/Cases.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVLabel;
class TZoKPanel;
class TBVSkinCheckBox;
class TBVbsSkinScrollBar;

using TSurClicOption = std::function<void(QWidget* Sender)>;

// The content frame: four labels, the options panel and the bottom check box stacked in the
// message panel, a vertical scroll bar when the contents exceed HauteurMax.
class TFrameNCheckBox : public TBVFrame {
 public:
  enum TGenreOption { goCheckBox, goRadioButton, goBouton };
  explicit TFrameNCheckBox(QWidget* parent = nullptr);
  ~TFrameNCheckBox() override;
  std::string NomClasse() const override { return "TFrameNCheckBox"; }
  // The design: the eight controls, then the set-up and the four passes.
  bool ChargerRessource() override;

  TBVLabel* FLabelTitreMessage = nullptr;
  TBVLabel* FLabelMessage = nullptr;
  TBVLabel* FLabelTitreQuestion = nullptr;
  TBVLabel* FLabelMessageQuestion = nullptr;
  TZoKPanel* FPanelCheckBox = nullptr;
  TBVSkinCheckBox* FCheckBoxBas = nullptr;
  TBVbsSkinScrollBar* FScrollBar = nullptr;
  TZoKPanel* FPanelMessages = nullptr;

  QString TitreMessage, Message, TitreQuestion, MessageQuestion, LibelleCheckBoxBas;
  int Largeur = 418, HauteurMin = 118, HauteurMax = 418;
  // The added controls in stacking order; names compare without regard to case.
  struct TOption {
    QString Nom;
    QWidget* Controle;
  };
  const std::vector<TOption>& Controles() const { return Options; }
  // The first option of that name, or nil.
  QWidget* Controle(const QString& nom) const;
  QWidget* AjouterControle(TGenreOption genre, const QString& libelle, int niveau, const QString& nom, int rang,
                           bool coche, const TSurClicOption& surClic);
  void SupprimerControle(const QString& nom);

  void CalculerLargeurs();
  void AfficherTextes();
  void Disposer();
  void EmpilerControles();
  // The height the last vertical pass gave the frame (what the box's client area takes).
  int HauteurCadre() const { return Hauteur; }
  // The number of vertical passes run so far.
  int PassesVerticales() const { return Passes; }

 protected:
  bool event(QEvent* e) override;

 private:
  void PrendreCouleurParent();
  std::vector<TOption> Options;
  int Hauteur = 0, Passes = 0;
};

// The operations a box with options offers (plain interface, found with CommeNCheckBox).
class INCheckBox {
 public:
  virtual ~INCheckBox() = default;
  virtual QString GetMessage() const = 0;
  virtual QString GetMessageQuestion() const = 0;
  virtual QString GetLibelleCheckBoxBas() const = 0;
  virtual QString GetTitreMessage() const = 0;
  virtual QString GetTitreQuestion() const = 0;
  virtual void SetMessage(const QString& v) = 0;
  virtual void SetMessageQuestion(const QString& v) = 0;
  virtual void SetLibelleCheckBoxBas(const QString& v) = 0;
  virtual void SetTitreMessage(const QString& v) = 0;
  virtual void SetTitreQuestion(const QString& v) = 0;
  virtual bool GetCheckBoxBasCochee() const = 0;
  virtual void SetCheckBoxBasCochee(bool v) = 0;
  virtual bool EstCoche(const QString& nom) const = 0;
  virtual bool EstActif(const QString& nom) const = 0;
  virtual int GetGroupeIndex(const QString& nom) const = 0;
  virtual TSurClicOption GetSurClic(const QString& nom) const = 0;
  virtual void SetCoche(const QString& nom, bool v) = 0;
  virtual void SetActif(const QString& nom, bool v) = 0;
  virtual void SetGroupeIndex(const QString& nom, int v) = 0;
  virtual void SetSurClic(const QString& nom, const TSurClicOption& v) = 0;
  virtual int NombreVisibles() const = 0;
  virtual QString NomVisible(int n) const = 0;
  virtual void SetHauteurMin(int v) = 0;
  virtual int GetHauteurMin() const = 0;
  virtual void SetHauteurMax(int v) = 0;
  virtual int GetHauteurMax() const = 0;
  virtual void SetLargeur(int v) = 0;
  virtual int GetLargeur() const = 0;
  virtual void AjouterCheckBox(const QString& libelle, int niveau, const QString& nom, int rang, bool coche,
                               const TSurClicOption& surClic = {}) = 0;
  virtual void AjouterRadioButton(const QString& libelle, int niveau, const QString& nom, int rang, bool coche,
                                  const TSurClicOption& surClic = {}) = 0;
  virtual void AjouterBouton(const QString& libelle, const QString& nom, int rang,
                             const TSurClicOption& surClic = {}) = 0;
  virtual void SupprimerCheckBox(const QString& nom) = 0;
  virtual void SupprimerRadioButton(const QString& nom) = 0;
};

// The delegate of a box: every operation does nothing (a getter answers empty) when the box is
// gone or its content frame is not a TFrameNCheckBox.
class TBVCustomNCheckBox : public INCheckBox {
 public:
  explicit TBVCustomNCheckBox(TBVCustomBoiteDeDialogue* dialogue);
  ~TBVCustomNCheckBox() override;
  TBVCustomBoiteDeDialogue* Dialogue() const;
  TFrameNCheckBox* Cadre() const;

  QString GetMessage() const override;
  QString GetMessageQuestion() const override;
  QString GetLibelleCheckBoxBas() const override;
  QString GetTitreMessage() const override;
  QString GetTitreQuestion() const override;
  void SetMessage(const QString& v) override;
  void SetMessageQuestion(const QString& v) override;
  void SetLibelleCheckBoxBas(const QString& v) override;
  void SetTitreMessage(const QString& v) override;
  void SetTitreQuestion(const QString& v) override;
  bool GetCheckBoxBasCochee() const override;
  void SetCheckBoxBasCochee(bool v) override;
  bool EstCoche(const QString& nom) const override;
  bool EstActif(const QString& nom) const override;
  int GetGroupeIndex(const QString& nom) const override;
  TSurClicOption GetSurClic(const QString& nom) const override;
  void SetCoche(const QString& nom, bool v) override;
  void SetActif(const QString& nom, bool v) override;
  void SetGroupeIndex(const QString& nom, int v) override;
  void SetSurClic(const QString& nom, const TSurClicOption& v) override;
  int NombreVisibles() const override;
  QString NomVisible(int n) const override;
  void SetHauteurMin(int v) override;
  int GetHauteurMin() const override;
  void SetHauteurMax(int v) override;
  int GetHauteurMax() const override;
  void SetLargeur(int v) override;
  int GetLargeur() const override;
  void AjouterCheckBox(const QString& libelle, int niveau, const QString& nom, int rang, bool coche,
                       const TSurClicOption& surClic = {}) override;
  void AjouterRadioButton(const QString& libelle, int niveau, const QString& nom, int rang, bool coche,
                          const TSurClicOption& surClic = {}) override;
  void AjouterBouton(const QString& libelle, const QString& nom, int rang, const TSurClicOption& surClic = {}) override;
  void SupprimerCheckBox(const QString& nom) override;
  void SupprimerRadioButton(const QString& nom) override;

  void SetAllowGrayed(const QString& nom, bool v);
  TCheckBoxState GetEtat(const QString& nom) const;
  void SetEtat(const QString& nom, TCheckBoxState e);
  void SetVisible(const QString& nom, bool v);

 private:
  TBVCustomCBRB* Case(const QString& nom) const;
  void ChangerTexte(QString TFrameNCheckBox::*champ, const QString& v);
  void ChangerMesure(int TFrameNCheckBox::*champ, int v);
  void AjusterBoite() const;
  struct TLien;
  std::unique_ptr<TLien> Lien;
};

// What the five box classes share: their delegate, freed before the box itself.
class TAvecNCheckBox {
 public:
  explicit TAvecNCheckBox(TBVCustomBoiteDeDialogue* boite) : NCheckBox(std::make_unique<TBVCustomNCheckBox>(boite)) {}
  virtual ~TAvecNCheckBox() = default;
  std::unique_ptr<TBVCustomNCheckBox> NCheckBox;
};
// The INCheckBox of a box; raises std::bad_cast for a box of another class.
INCheckBox& CommeNCheckBox(QWidget* boite);

class TBVSkinBoiteDeDialogueNCheckBox : public TBVSkinBoiteDeDialogue, public TAvecNCheckBox {
 public:
  explicit TBVSkinBoiteDeDialogueNCheckBox(QWidget* owner = nullptr)
      : TBVSkinBoiteDeDialogue(owner), TAvecNCheckBox(this) {}
  virtual void InitialiserNCheckBox(TBVBDBoutons boutons, TBVbsSkinData* skin, const QString& titre);
  static TBVSkinBoiteDeDialogueNCheckBox* Creer(QWidget* owner, TBVbsSkinData* skin = nullptr,
                                                TBVBDBoutons boutons = 0, const QString& titre = {});
};

class TBVConfirmationNCheckBox : public TBVConfirmation, public TAvecNCheckBox {
 public:
  explicit TBVConfirmationNCheckBox(QWidget* owner = nullptr) : TBVConfirmation(owner), TAvecNCheckBox(this) {}
  virtual void InitialiserNCheckBox(TBVBDBoutons boutons, TBVbsSkinData* skin);
  static TBVConfirmationNCheckBox* Creer(QWidget* owner, TBVbsSkinData* skin = nullptr,
                                         TBVBDBoutons boutons = BoutonBD(BVBYes) | BoutonBD(BVBNo));
};

class TBVInterneNCheckBox : public TBVInterne, public TAvecNCheckBox {
 public:
  explicit TBVInterneNCheckBox(QWidget* owner = nullptr) : TBVInterne(owner), TAvecNCheckBox(this) {}
  virtual void InitialiserNCheckBox(TBVBDBoutons boutons, TBVbsSkinData* skin);
  static TBVInterneNCheckBox* Creer(QWidget* owner, TBVbsSkinData* skin = nullptr,
                                    TBVBDBoutons boutons = BoutonBD(BVBYes) | BoutonBD(BVBNo));
};

class TBVInformationNCheckBox : public TBVInformation, public TAvecNCheckBox {
 public:
  explicit TBVInformationNCheckBox(QWidget* owner = nullptr) : TBVInformation(owner), TAvecNCheckBox(this) {}
  virtual void InitialiserNCheckBox(TBVbsSkinData* skin);
  static TBVInformationNCheckBox* Creer(QWidget* owner, TBVbsSkinData* skin = nullptr);
};

class TBVMrFicheNCheckBox : public TBVMrFiche, public TAvecNCheckBox {
 public:
  explicit TBVMrFicheNCheckBox(QWidget* owner = nullptr) : TBVMrFiche(owner), TAvecNCheckBox(this) {}
  virtual void InitialiserNCheckBox(const QString& titre, TBVbsSkinData* skin);
  static TBVMrFicheNCheckBox* Creer(QWidget* owner, const QString& titre = {}, TBVbsSkinData* skin = nullptr);
};

// One option of the table entry functions: its caption, its click handler, its state.
struct TypeTexteEventCheckedPourCheckBox {
  QString Texte;
  TSurClicOption Evenement;
  bool Coche = false;
};
inline constexpr int NombreCasesTableau = 10;
using TypeTableauCheckBox = std::array<TypeTexteEventCheckedPourCheckBox, NombreCasesTableau>;

// The entry functions: the box with the application's skin, shown modally, freed; the answer
// is the modal result of the pressed button. Not asked, they answer at once and change nothing.
int ConfirmationAvecCheckBox(const QString& message, const QString& libelle, bool demander, bool& coche);
int ConfirmationTitreAvecCheckBox(const QString& titre, const QString& message, const QString& libelle, bool demander,
                                  bool& coche);
int InformationAvecCheckBox(const QString& message, const QString& libelle, bool demander, bool& coche);
int ConfirmationQuestionAvecCheckBox(const QString& titre, const QString& message, const QString& titreQuestion,
                                     const QString& question, const QString& libelle, bool demander, bool& coche);
int ConfirmationVraiFaux(const QString& titre, const QString& message, const QString& titreQuestion,
                         const QString& question, const QString& libelleVrai, const QString& libelleFaux,
                         bool demander, bool& valeur);
// Kind 1 a confirmation, 3 an information, others the plain dialog; the button bits are the
// message entry's. A count outside 0 to 10 raises std::out_of_range before any box is built.
int AfficherMessageNCheckBox(const QString& titre, const QString& message, TypeTableauCheckBox& table, int nombre,
                             bool demander, std::uint8_t boutons, std::uint8_t genre);
int AfficherMessageNRadioButton(const QString& titre, const QString& message, TypeTableauCheckBox& table, int nombre,
                                bool demander, std::uint8_t boutons, std::uint8_t genre);

}  // namespace brevanor
