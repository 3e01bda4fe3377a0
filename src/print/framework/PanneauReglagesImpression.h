#pragma once
// The print settings panel of the list print dialogs, without a window: the data to print
// (selection, extraction, all) with their counts, the output target (1 printer, 2 e-mail,
// 3 PDF) and the settings it shows, the orientation, the margins, the picture size of the
// e-mail and PDF targets and the buttons' re-entrance guard. Every choice is written at once
// into the bound report's options, the list options or the targets' options.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/Classe.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/ImpressionUnites.h"

namespace brevanor {

class TOrganisateurColonnes;
class IGestionnaireColonnesImp;
class TOptionsCibleEmail;
class TOptionsCibleImage;
class TOptionsCiblePDF;
class TOptionsImprimableListe;
class TOptionsCibleImprimante;

inline constexpr std::uint8_t ChoixImpSelection = 0, ChoixImpExtraction = 1, ChoixImpTout = 2;
inline constexpr std::int32_t CibleImpImprimante = 1, CibleImpEmail = 2, CibleImpPDF = 3;
// Margin sides of the panel's fields, in the options' order.
inline constexpr int CoteMargeGauche = 0, CoteMargeHaut = 1, CoteMargeDroite = 2, CoteMargeBas = 3;

class TPanneauReglagesImpression {
 public:
  TPanneauReglagesImpression();
  ~TPanneauReglagesImpression();

  // ---- Data to print
  struct TChoixDonnee {
    std::string Libelle, LibelleAffiche, Detail;
    std::int32_t Nombre = 0;
    bool Actif = true, Visible = true, Coche = false;
  };
  std::array<TChoixDonnee, 3> Choix;
  std::uint8_t ChoixDonnees() const { return Donnees; }
  void SetChoixDonnees(std::uint8_t choix);
  bool EstSelection() const { return Donnees == ChoixImpSelection; }
  bool EstExtraction() const { return Donnees == ChoixImpExtraction; }
  void SetNombreSelection(std::int32_t n, bool afficher) { SetNombre(ChoixImpSelection, n, afficher); }
  void SetNombreExtraction(std::int32_t n, bool afficher) { SetNombre(ChoixImpExtraction, n, afficher); }
  void SetNombreTout(std::int32_t n, bool afficher) { SetNombre(ChoixImpTout, n, afficher); }
  void SetSelectionActive(bool v) { Choix[ChoixImpSelection].Actif = v; }
  void SetExtractionActive(bool v) { Choix[ChoixImpExtraction].Actif = v; }
  void SetToutActive(bool v);
  void SetToutVisible(bool v) { Choix[ChoixImpTout].Visible = v; }
  void SetDetails(const std::string& selection, const std::string& extraction, const std::string& tout);
  // The detail shown: the text of the current choice.
  std::string Detail() const { return Choix[Donnees].Detail; }
  // A click on a data choice: it is ticked, the data choice follows, then the choice's event.
  void CliquerChoix(std::uint8_t choix);

  // ---- Targets
  TListeCibleRapport Cibles;
  bool PageEmailPermise = false;
  // optionsEmail: the e-mail target's own options (it lays out through the printer's), not
  // owned; they live with the target.
  void AjouterCible(TPossede<TCibleRapport> cible, std::int32_t numero, TOptionsCibleEmail* optionsEmail = nullptr);
  void ViderCibles();
  TOptionsCibleEmail* OptionsDeLEmail() const { return OptionsEmail; }
  TOptionsCiblePDF* OptionsDuPDF() const;
  bool ACible(std::int32_t numero) const { return Cibles.GetCible(numero) != nullptr; }
  std::int32_t NumeroCible() const { return Cible; }
  TCibleRapport* CibleCourante() const { return Cibles.GetCible(Cible); }
  // A number without a registered target gives the printer.
  void SetCible(std::int32_t numero);
  // What the current target shows.
  std::string CleBoutonImprimer = "VclQrImprimanteImprimer";
  bool PageEmailVisible = false, OrientationActive = true;
  // The x of each target's choice (index by number); -1 when out of sight.
  std::array<std::int32_t, 4> XChoixCible{-1, -1, -1, -1};

  // ---- E-mail content: the attachment and the body preview are never both off.
  void SetDocumentImprimable(bool v);
  void SetApercuDansEditeur(bool v);
  // A size typed for the custom picture of the e-mail or PDF target; false when it is not a
  // whole number (nothing changes).
  bool SaisirTailleImage(std::int32_t cible, bool largeur, const std::string& saisie);
  std::string TexteTailleImage(std::int32_t cible, bool largeur) const;
  // The picture format (0 A5, 1 A4, 2 A3, 3 custom) and the unit of its sizes (0 mm, 1 px).
  void SetFormatImage(std::int32_t cible, std::uint8_t format);
  void SetUniteImage(std::int32_t cible, std::uint8_t unite);
  std::uint8_t FormatImage(std::int32_t cible) const;
  std::uint8_t UniteImage(std::int32_t cible) const;

  // ---- Page
  void SetPortrait(bool portrait);
  bool EstPortrait() const;
  // A click on an orientation: set, then its event.
  void CliquerOrientation(bool portrait);
  std::string TexteMarge(int cote) const;
  // A margin typed (locale separator as "."): clamped and stored; false when not a number.
  bool SaisirMarge(int cote, const std::string& saisie);
  // The page geometry of a target applied to the report and given to the organiser.
  void ActualiserGeometrie(std::int32_t numero);
  // The printed width: page width less the side margins, in millimetres.
  double LargeurImprimeeMm() const;

  // ---- Header, footer, title, font, copies: written at once into the options.
  // The first printable's list options (none without a list printable).
  TOptionsImprimableListe* OptionsListe() const;
  TOptionsCibleImprimante* OptionsImprimante() const;
  enum TEnTeteImp { EnTeteDate, EnTeteNumPage, EnTeteNomBase, EnTeteNomEtablissement };
  void SetEnTete(TEnTeteImp quel, bool v);
  bool EnTete(TEnTeteImp quel) const;
  void SetAvecTitre(bool v);
  void SetTitre(const std::string& titre);
  void SetAvecPied(bool v);
  void SetPied(const std::string& texte);
  void SetPolice(const std::string& nom);
  // The size list holds TailleFontMin to TailleFontMax: an index from 0.
  void SetIndexTaille(std::int32_t index);
  std::int32_t IndexTaille() const;
  void SetNoirEtBlanc(bool v);
  bool NoirEtBlanc() const;
  void SetIndexCopies(std::int32_t index);

  // ---- Fonts
  std::int32_t TailleFontMin() const { return TailleMin; }
  std::int32_t TailleFontMax() const { return TailleMax; }
  void SetTailleFontMin(std::int32_t v);
  void SetTailleFontMax(std::int32_t v);

  // ---- Buttons: 1 preview, 2 print; a click while another runs is ignored.
  void CliquerBouton(std::int32_t bouton);
  bool Libre() const { return EstLibre; }
  // The busy guard is released at loading.
  void Charger() { EstLibre = true; }
  // The saved choices shown again: data choice, target, orientation.
  void ActualiserControles();

  // ---- Bindings
  TRapport* Rapport = nullptr;                    // not owned
  TOrganisateurColonnes* Organisateur = nullptr;  // not owned
  IGestionnaireColonnesImp* Gestionnaire = nullptr;  // not owned
  // Keeps the column manager and hands it to the organiser.
  void SetGestionnaireColonnes(IGestionnaireColonnesImp* gestionnaire);

  // ---- Events
  std::function<void(std::int32_t bouton)> OnClickButton;
  std::function<void()> PortraitOnClickButton, PaysageOnClickButton, NoirEtBlancOnClickButton;
  std::function<void()> OnChkSelectionClick, OnChkExtractionClick, OnChkToutClick, ChangeCibleOnClick;
  std::function<void()> OptionsMailOnClick, OptionsPDFOnClick, ConfigurationOnClickButton;
  std::array<std::function<void()>, 4> MargeOnExit;  // by side

 private:
  void SetNombre(std::uint8_t choix, std::int32_t n, bool afficher);
  void Cocher(std::uint8_t choix);
  void AlignerChoixCibles();
  TOptionsCibleImage* OptionsImage(std::int32_t cible) const;
  void ClamperMarges();

  TOptionsCibleEmail* OptionsEmail = nullptr;
  std::uint8_t Donnees = ChoixImpSelection;
  std::int32_t Cible = CibleImpImprimante;
  std::int32_t TailleMin = 1, TailleMax = 40;
  bool EstLibre = false;
  TPossede<TConvertisseurUnitesImp> Ecran;
};

}  // namespace brevanor
