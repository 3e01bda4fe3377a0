#pragma once
// The address blocks of the identity sheets: the edit panel (address lines and postal code
// typed in place, city and country chosen in combo boxes with a "..." button each) and the
// display panel (read-only labels beside an envelope button, a double-click asks for an edit).
// Neither reads nor writes the base: the owning sheet loads them and listens to their events.
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Adresses.h"

namespace brevanor {

class TBVFlatBoutonImage;
class TBVLabel;
class TBVbsSkinComboBox;
class TBVbsSkinPanelEdit;

using TFunctionStringEnNumeroArticle = std::function<std::uint32_t(const std::string& AString)>;
using TFunctionNumeroArticleEnString = std::function<std::string(std::uint32_t ANumeroArticle)>;
using TProcedureAdresseIChanged = std::function<void(std::uint32_t AIeme, const std::string& AValeur)>;
using TProcedureStringChanged = std::function<void(const std::string& AValeur)>;
using TProcedureNumeroChanged = std::function<void(std::uint32_t AValeur)>;
// A "..." button's choice: the list and the current text, both given back changed.
using TProcedureChoixAdresse = std::function<void(adresses::TListeTextesNumeros& Liste, std::string& Texte)>;

// The lengths in characters of an address panel's texts, which size its fields; a change lays
// the panel out again (D::Positionner).
template <class D>
class TLongueursAdresse {
 public:
  std::uint32_t NbCaracteresAdresse() const { return CaracteresAdresse; }
  std::uint32_t NbCaracteresCodePostal() const { return CaracteresCodePostal; }
  std::uint32_t NbCaracteresVille() const { return CaracteresVille; }
  std::uint32_t NbCaracteresPays() const { return CaracteresPays; }
  void SetNbCaracteresAdresse(std::uint32_t n) { Changer(CaracteresAdresse, n); }
  void SetNbCaracteresCodePostal(std::uint32_t n) { Changer(CaracteresCodePostal, n); }
  void SetNbCaracteresVille(std::uint32_t n) { Changer(CaracteresVille, n); }
  void SetNbCaracteresPays(std::uint32_t n) { Changer(CaracteresPays, n); }

 protected:
  TLongueursAdresse(std::uint32_t ville, std::uint32_t pays) : CaracteresVille(ville), CaracteresPays(pays) {}
  std::uint32_t CaracteresAdresse = 32, CaracteresCodePostal = 8, CaracteresVille, CaracteresPays;

 private:
  void Changer(std::uint32_t& longueur, std::uint32_t n) {
    if (n == longueur) return;
    longueur = n;
    static_cast<D*>(this)->Positionner();
  }
};

class TBVSkinPanelAdresseEdition : public TBVCustomSkinPanel, public TLongueursAdresse<TBVSkinPanelAdresseEdition> {
 public:
  explicit TBVSkinPanelAdresseEdition(QWidget* parent = nullptr);

  std::uint32_t NbLignesAdresse() const { return NombreLignes; }
  // At most 10; a change empties the stored lines and applies the visibility rules again.
  void SetNbLignesAdresse(std::uint32_t n);
  bool AvecPays() const { return AvecBlocPays; }
  void SetAvecPays(bool v);
  bool AvecVille() const { return AvecRangeeVille; }
  void SetAvecVille(bool v);

  // Lines from 1 to 10 (another number raises EErreurEtendue).
  std::string IemeAdresse(std::uint32_t i) const;
  void SetIemeAdresse(std::uint32_t i, const std::string& valeur);
  const std::vector<std::string>& Lignes() const { return LignesAdresse; }

  // A change of a list refills its combo.
  const adresses::TListeTextesNumeros& ListeVilles() const { return Villes; }
  const adresses::TListeTextesNumeros& ListePays() const { return LesPays; }
  void SetListeVilles(adresses::TListeTextesNumeros liste);
  void SetListePays(adresses::TListeTextesNumeros liste);

  // None of the setters raises a change event.
  const std::string& CodePostal() const { return TexteCodePostal; }
  void SetCodePostal(const std::string& valeur);
  const std::string& Ville() const { return TexteVille; }
  void SetVille(const std::string& valeur);
  const std::string& Pays() const { return TextePays; }
  void SetPays(const std::string& valeur);
  std::uint32_t NumeroVille() const;
  void SetNumeroVille(std::uint32_t n);
  std::uint32_t NumeroPays() const;
  void SetNumeroPays(std::uint32_t n);
  void Vider();
  // The picture of both "..." buttons (not owned; nil: the caption "...").
  void DefinirImageBoutons(const QImage* image);
  // Focuses the panel and opens the editor on the first line.
  void SetFocus();

  TFunctionNumeroArticleEnString NumeroVilleEnVille, NumeroPaysEnPays;
  TFunctionStringEnNumeroArticle VilleEnNumeroVille, PaysEnNumeroPays;
  TProcedureChoixAdresse SurChoixVille, SurChoixPays;
  TProcedureAdresseIChanged SurIemeAdresseChanged;
  TProcedureStringChanged SurCodePostalChanged, SurVilleChanged, SurPaysChanged;
  TProcedureNumeroChanged SurNumeroVilleChanged, SurNumeroPaysChanged;

  // The children, for the owner's checks.
  TBVbsSkinPanelEdit* LigneAdresse(std::uint32_t i) const { return LignesEdition.at(i); }  // from 0
  TBVbsSkinPanelEdit* SaisieCodePostal() const { return EditionCodePostal; }
  TBVbsSkinComboBox* ComboVille() const { return ComboVilles; }
  TBVbsSkinComboBox* ComboPays() const { return ComboDesPays; }
  TBVFlatBoutonImage* BoutonVille() const { return BoutonChoixVille; }
  TBVFlatBoutonImage* BoutonPays() const { return BoutonChoixPays; }
  TZoKCustomPanel* BlocAdresse() const { return PanneauAdresse; }
  TZoKCustomPanel* RangeeVille() const { return PanneauRangee; }
  TZoKCustomPanel* BlocPays() const { return PanneauPays; }
  const adresses::TDispositionEdition& Disposition() const { return DispositionCourante; }
  QSize sizeHint() const override;
  // The in-place editing of a field (tag: line from 1, 0 the postal code), as a click does.
  void EditerChamp(int tag);

 protected:
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  friend class TLongueursAdresse<TBVSkinPanelAdresseEdition>;
  void MettreAJourVisibilite();
  void Positionner();
  void AfficherLignes();
  void RemplirCombo(TBVbsSkinComboBox* combo, const adresses::TListeTextesNumeros& liste, const std::string& texte);
  void ChoixVilleFait();
  void ChoixPaysFait();
  void Choisir(bool ville);
  void AppliquerImageBouton(TBVFlatBoutonImage* bouton);

  std::uint32_t NombreLignes = 4;
  bool AvecBlocPays = true, AvecRangeeVille = true;
  bool MiseAJour = false;  // the panel changes its own lists
  const QImage* ImageBoutons = nullptr;
  std::vector<std::string> LignesAdresse;
  adresses::TListeTextesNumeros Villes, LesPays;
  std::string TexteCodePostal, TexteVille, TextePays;
  adresses::TDispositionEdition DispositionCourante;

  TZoKCustomPanel* PanneauAdresse = nullptr;
  TBVLabel* LibelleAdresse = nullptr;
  std::vector<TBVbsSkinPanelEdit*> LignesEdition;
  TZoKCustomPanel* PanneauRangee = nullptr;
  TZoKCustomPanel* PanneauCodePostal = nullptr;
  TBVLabel* LibelleCodePostal = nullptr;
  TBVbsSkinPanelEdit* EditionCodePostal = nullptr;
  TZoKCustomPanel* PanneauVille = nullptr;
  TBVLabel* LibelleVille = nullptr;
  TBVbsSkinComboBox* ComboVilles = nullptr;
  TBVFlatBoutonImage* BoutonChoixVille = nullptr;
  TZoKCustomPanel* PanneauPays = nullptr;
  TBVLabel* LibellePays = nullptr;
  TBVbsSkinComboBox* ComboDesPays = nullptr;
  TBVFlatBoutonImage* BoutonChoixPays = nullptr;
};

class TBVSkinPanelAdresseVisualisation : public TBVCustomSkinPanel,
                                         public TLongueursAdresse<TBVSkinPanelAdresseVisualisation> {
 public:
  explicit TBVSkinPanelAdresseVisualisation(QWidget* parent = nullptr);


  const std::vector<std::string>& Adresse() const { return Lignes; }
  void SetAdresse(const std::vector<std::string>& lignes);
  // Line i from 1 to 10 (another number raises EErreurEtendue).
  void SetIemeAdresse(std::uint32_t i, const std::string& valeur);
  const std::string& CodePostal() const { return TexteCodePostal; }
  void SetCodePostal(const std::string& v);
  const std::string& Ville() const { return TexteVille; }
  void SetVille(const std::string& v);
  const std::string& Pays() const { return TextePays; }
  void SetPays(const std::string& v);
  void Vider();

  bool AvecEnveloppe() const { return AvecBoutonEnveloppe; }
  void SetAvecEnveloppe(bool v);
  const QImage& GraphiqueEnveloppe() const { return ImageEnveloppe; }
  void SetGraphiqueEnveloppe(const QImage& image);
  const QString& HintEnveloppe() const { return BulleEnveloppe; }
  void SetHintEnveloppe(const QString& h);
  const QString& HintEdition() const { return BulleEdition; }
  void SetHintEdition(const QString& h);
  bool RafraichissementExplicite() const { return Explicite; }
  void SetRafraichissementExplicite(bool v);
  std::function<void(QWidget* Sender)> SurEditition, SurEnveloppeClic;

  int HauteurNecessaire() const { return DispositionCourante.HauteurNecessaire; }
  void SetEnabled(bool active);

  TBVLabel* LibelleLigne(std::uint32_t i) const { return LibellesLignes.at(i); }  // from 0
  TBVLabel* LibelleCodePostal() const { return LibelleDuCodePostal; }
  TBVLabel* LibelleVille() const { return LibelleDeVille; }
  TBVLabel* LibellePays() const { return LibelleDuPays; }
  TBVLabel* LibelleAucuneAdresse() const { return LibelleAucune; }
  TBVFlatBoutonImage* BoutonEnveloppe() const { return Enveloppe; }
  TZoKCustomPanel* BlocLignes() const { return PanneauLignes; }
  TZoKCustomPanel* RangeeVille() const { return PanneauRangee; }
  TZoKCustomPanel* BlocCodePostal() const { return PanneauCodePostal; }
  TZoKCustomPanel* BlocVille() const { return PanneauVille; }
  TZoKCustomPanel* BlocPays() const { return PanneauPays; }
  const adresses::TDispositionVisualisation& Disposition() const { return DispositionCourante; }

 protected:
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  friend class TLongueursAdresse<TBVSkinPanelAdresseVisualisation>;
  void Rafraichir();  // texts, visibility and layout
  void MettreAJourTextes();
  void MettreAJourVisibilite();
  void MettreAJourEnveloppe();
  void Positionner();
  void MettreAJourCurseurs();

  std::vector<std::string> Lignes;
  std::string TexteCodePostal, TexteVille, TextePays;
  bool AvecBoutonEnveloppe = true, Explicite = false;
  QImage ImageEnveloppe;
  QString BulleEnveloppe, BulleEdition;
  adresses::TVisibiliteVisualisation VisibiliteCourante;
  adresses::TDispositionVisualisation DispositionCourante;

  TZoKCustomPanel* PanneauLignes = nullptr;
  std::vector<TBVLabel*> LibellesLignes;
  TZoKCustomPanel* PanneauRangee = nullptr;
  TZoKCustomPanel* PanneauCodePostal = nullptr;
  TBVLabel* LibelleDuCodePostal = nullptr;
  TZoKCustomPanel* PanneauVille = nullptr;
  TBVLabel* LibelleDeVille = nullptr;
  TZoKCustomPanel* PanneauPays = nullptr;
  TBVLabel* LibelleDuPays = nullptr;
  TBVLabel* LibelleAucune = nullptr;
  TBVFlatBoutonImage* Enveloppe = nullptr;
};

}  // namespace brevanor
