#pragma once
// The list column editor "Personnalisation des listes": a rounded skinned dialog whose
// two-list transfer control shows the columns available and shown of one list (mandatory ones
// in red), and whose changes go at once to the catalogue and to the calling list; "Annuler" and
// the close box put everything back at the window's end. The rules are the model's
// (models/EditeurColonnes.h); the dialog shows them.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/resources/models/EditeurColonnes.h"

namespace brevanor {

class TBVSkinListe;
class TBVSkinPanelTitre;
class TBVSkinTransfert;
class TBVbsSkinButton;

// The calling list control as the editor changes it.
class TListeColonnesSkin : public IListeColonnesEditees {
 public:
  explicit TListeColonnesSkin(TBVSkinListe& liste) : Liste(liste) {}
  void Suspendre(bool suspendue) override;
  void AfficherColonne(const std::string& identifiant, bool affichee) override;
  int PositionColonne(const std::string& identifiant) override;
  void SetPositionColonne(const std::string& identifiant, int position) override;
  void SetLargeurColonne(const std::string& identifiant, int largeur) override;
  void SetColonneTri(int niveau, const std::string& identifiant) override;

 private:
  TBVSkinListe& Liste;
};

// The editor opens on a kit skin list, or on any list control through its interface (a list
// painted by its window); the skin list's one is that interface over it.
class TFicheEditionDesListes : public TBVSkinFormArrondie {
 public:
  TFicheEditionDesListes(IContexteEditeurColonnes& contexte, TBVSkinListe* liste, std::uint8_t numeroListe,
                         std::function<void()> notification, QWidget* owner = nullptr);
  // The list is not owned and outlives the window.
  TFicheEditionDesListes(IContexteEditeurColonnes& contexte, IListeColonnesEditees* liste, std::uint8_t numeroListe,
                         std::function<void()> notification, QWidget* owner = nullptr);
  ~TFicheEditionDesListes() override;
  std::string NomClasse() const override { return "TFicheEditionDesListes"; }
  // The window with its design.
  static TFicheEditionDesListes* Creer(IContexteEditeurColonnes& contexte, TBVSkinListe* liste, std::uint8_t numeroListe,
                                       std::function<void()> notification);
  static TFicheEditionDesListes* Creer(IContexteEditeurColonnes& contexte, IListeColonnesEditees* liste,
                                       std::uint8_t numeroListe, std::function<void()> notification);
  static void Concevoir(TBVCustomFormArrondie* fenetre);
  // Made, shown modally and freed; the display mode is the current display's.
  static void Personnaliser(IContexteEditeurColonnes& contexte, TBVSkinListe* liste, std::uint8_t numeroListe,
                            std::function<void()> notification);
  static void Personnaliser(IContexteEditeurColonnes& contexte, IListeColonnesEditees* liste,
                            std::uint8_t numeroListe, std::function<void()> notification);

  TModeleEditeurColonnes& Modele() { return *Etat; }
  // The element of the transfer control of a catalogue row, and back (elements number the
  // offered columns in column order, so that the available side, kept sorted, is in it).
  std::uint32_t LigneDElement(std::uint32_t element) const;

  TBVSkinPanelTitre* PanelTitreListe = nullptr;
  TBVSkinTransfert* ZoKSelectionColonnes = nullptr;
  TBVbsSkinButton* LargeursParDefaut = nullptr;
  TBVbsSkinButton* BtnAnnuler = nullptr;
  TBVbsSkinButton* BtnFermer = nullptr;

  // The handlers.
  void BVSkinFormArrondieShow();
  void ZoKSelectionColonnesListeChange();
  void ZoKSelectionColonnesClicUpDown(std::uint32_t dessus, std::uint32_t dessous, bool haut);
  bool ZoKSelectionColonnesSurRequetePassage(std::uint32_t element);
  void LargeursParDefautClick();
  void BtnFermerClick();
  void BtnAnnulerClick();

  static constexpr int HauteurTransfertConcue = 170;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Dessiner();
  void RemplirListes();
  void Disposer();
  void PeindreCellule(bool destination, int colonne, int ligne, const TRect& rect);
  void CreerModele(IListeColonnesEditees* liste, std::uint8_t numeroListe, std::function<void()> notification);
  template <class L>
  static TFicheEditionDesListes* CreerSur(IContexteEditeurColonnes& contexte, L* liste, std::uint8_t numeroListe,
                                          std::function<void()> notification);
  IContexteEditeurColonnes& Contexte;
  std::unique_ptr<TListeColonnesSkin> Adaptateur;
  std::unique_ptr<TModeleEditeurColonnes> Etat;
  std::vector<std::uint32_t> Elements;  // the catalogue row of each element (from 1)
  bool Montree = false;
};

}  // namespace brevanor
