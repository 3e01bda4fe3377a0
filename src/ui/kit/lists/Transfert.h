#pragma once
// The two-list transfer control: an origin list on the left, a column of four buttons (add,
// remove, all, none) and a destination list on the right, whose order the up and down buttons
// on its bar change. Elements are numbers the owner understands; the two skinned lists ask the
// owner for their rows, and every event of theirs is raised again with the control as Sender.
#include <QFont>
#include <QImage>
#include <cstdint>
#include <functional>

#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Transfert.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVFlatBoutonImage;

using TRequetePassage = std::function<bool(QWidget* Sender, std::uint32_t Element)>;
using TRequeteTransfert = std::function<bool(QWidget* Sender, std::uint32_t Demandes, std::uint32_t Accordes)>;
using TPassageEvent = std::function<void(QWidget* Sender, const TypeTableauIndices& ListeElements)>;
using TTriEvent = std::function<void(QWidget* Sender, std::uint32_t NouvelElementInf, std::uint32_t NouvelElementSup)>;
using TRequeteAutoriser = std::function<bool(QWidget* Sender)>;

class TBVSkinTransfert : public TBVSkinPanel {
 public:
  explicit TBVSkinTransfert(QWidget* parent = nullptr);
  ~TBVSkinTransfert() override;

  // Appends the element to the destination, or inserts it into the origin (sorted, once); the
  // buttons are evaluated again when it was added.
  bool Ajouter(std::uint32_t element, bool versDestination);
  // Both sides emptied, to be filled again.
  void Vider();
  const TypeTableauIndices& ElementsOrigine() const { return Modele.Origine; }
  const TypeTableauIndices& ElementsDestination() const { return Modele.Destination; }
  TBVSkinListe* ListeOrigine() const { return Origine; }
  TBVSkinListe* ListeDestination() const { return Destination; }

  TBVbsSkinButton* BoutonAjouter() const { return BtnAjouter; }
  TBVbsSkinButton* BoutonEnlever() const { return BtnEnlever; }
  TBVbsSkinButton* BoutonTous() const { return BtnTous; }
  TBVbsSkinButton* BoutonAucun() const { return BtnAucun; }
  // Nil while PanelUpDownVisible is false.
  TBVFlatBoutonImage* BoutonHaut() const { return BtnHaut; }
  TBVFlatBoutonImage* BoutonBas() const { return BtnBas; }
  QWidget* PanneauOrigine() const { return CoteOrigine; }
  QWidget* PanneauBoutons() const { return ColonneBoutons; }
  QWidget* PanneauDestination() const { return CoteDestination; }

  bool PanelUpDownVisible() const { return HautBasVisibles; }
  void SetPanelUpDownVisible(bool v);
  bool BtnAjouterVisible() const;
  void SetBtnAjouterVisible(bool v);
  bool BtnEnleverVisible() const;
  void SetBtnEnleverVisible(bool v);
  bool BtnTousVisible() const;
  void SetBtnTousVisible(bool v);
  bool BtnAucunVisible() const;
  void SetBtnAucunVisible(bool v);
  QString BtnAjouterCaption() const;
  void SetBtnAjouterCaption(const QString& c);
  QString BtnEnleverCaption() const;
  void SetBtnEnleverCaption(const QString& c);
  QString BtnTousCaption() const;
  void SetBtnTousCaption(const QString& c);
  QString BtnAucunCaption() const;
  void SetBtnAucunCaption(const QString& c);
  bool AvecRetaillage = true;
  int FenetreOrigineWidth() const { return LargeurOrigine; }
  // Taken only when different and below the control's width less the button column and 15.
  void SetFenetreOrigineWidth(int v);
  QFont FontOrigine() const;
  void SetFontOrigine(const QFont& f);
  QFont FontDestination() const;
  void SetFontDestination(const QFont& f);
  bool BtnEnleverAutorise() const { return EnleverAutorise; }
  void SetBtnEnleverAutorise(bool v);
  bool ValiderPassageSurDblClick = true;

  // The moves: the selected elements (add, remove), every element ("Tous", "Aucun").
  void PasserVersDestination();
  void PasserVersOrigine();
  void PasserTous();
  void PasserAucun();
  // The selected destination element one row up (down).
  void Monter();
  void Descendre();
  // The buttons' states and the lists' row counts from the elements and the selections.
  void EvaluerBoutons();

  TSelectEvent OnListeChange;
  TRequetePassage SurRequetePassage;
  TRequeteTransfert SurRequeteTransfert;
  TPassageEvent SurPassageVersDestination, SurPassageVersOrigine;
  TTriEvent OnClicUp, OnClicDown;
  TRequeteAutoriser SurAutoriserBoutonHaut, SurAutoriserBoutonBas;
  TRequeteEvent SurAccederAuPremierOrigine, SurAvancerOrigine, SurAccederAuPremierDestination, SurAvancerDestination;
  TSelectEvent SurSauverOrigine, SurRestaurerOrigine, SurSauverDestination, SurRestaurerDestination,
      SurSuppressionOrigine, SurSuppressionDestination, SurSelectionOrigine, SurSelectionDestination;
  TChaineEvent SurAccederInfoFantomeOrigine, SurAccederInfoFantomeDestination;

  // The panel's skin, then the arrow pictures recoloured and given again to the buttons.
  void AppliquerSkin(TBVbsSkinData* donnees) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  TBVSkinListe* CreerCote(TBVSkinPanel*& cote, TAlign align);
  void Relayer(TBVSkinListe* liste, bool destination);
  void Passer(bool versDestination, bool tous);
  void Selectionner(TBVSkinListe* liste, bool destination, const transfert::TElements& elements);
  transfert::TElements Selection(const TBVSkinListe* liste, bool destination) const;
  std::vector<int> LignesSelectionnees(const TBVSkinListe* liste) const;
  void Reordonner(bool haut);
  void SelectionChangee(bool destination);
  void Disposer();
  void DonnerImages();

  transfert::TModeleTransfert Modele;
  TBVbsSkinButton *BtnTous = nullptr, *BtnAucun = nullptr, *BtnAjouter = nullptr, *BtnEnlever = nullptr;
  TBVFlatBoutonImage *BtnHaut = nullptr, *BtnBas = nullptr;
  TBVSkinPanel *CoteOrigine = nullptr, *ColonneBoutons = nullptr, *CoteDestination = nullptr;
  QImage ImageHaut, ImageBas;  // as drawn; the buttons get copies in the skin's colours
  bool HautBasVisibles = true;
  TBVSkinListe *Origine = nullptr, *Destination = nullptr;
  bool PremiereDisposition = true;
  int LargeurOrigine = transfert::LargeurOrigineCreation;
  bool EnleverAutorise = true;
  bool EnMiseAJour = false;
};

}  // namespace brevanor
