#pragma once
// The rules of three frames every grid print dialog is built from, without a window: the
// data choice (selection, extraction or all, with their counts and detail texts), the output
// target with its settings (printer, e-mail, PDF, publication picture), and the page (margins,
// header marks, footer lines, the layout preview's values). A frame holds no option of its
// own: it edits in place the report's and the targets' options that its dialog owns, and
// tells the dialog of each change through its notifications (any may be unset).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/Classe.h"
#include "print/framework/ListeRessourcesImpression.h"

namespace brevanor {

class TCibleRapport;
class TConvertisseurUnitesImp;
class TListeCibleRapport;
class TOptionsCibleEmail;
class TOptionsCibleImage;
class TOptionsCibleImprimante;
class TOptionsCiblePDF;
class TRapport;
class TRenduImage;

// Target numbers of the grid print dialogs.
inline constexpr std::uint8_t CibleGrilleImprimante = 1, CibleGrilleEmail = 2, CibleGrillePDF = 3,
                              CibleGrilleImage = 4;

// ---- Data choice

class TCadreChoixDonneesGrille {
 public:
  std::uint8_t Genre = 0;           // the list's genre: 2 teachers ... 17 guardians; 1 and 7 one resource
  bool AvecSousRessources = false;  // the list shows class parts or components under their rows
  std::uint8_t Choix = 0;           // 0 selection, 1 extraction, 2 all; the host persists it
  TNombresParChoix Nombres{};
  std::function<void(void* expediteur)> SurAvantChoix;
  std::function<void()> SurChoix;

  // What the frame shows.
  bool Masque = false;                       // genres 1 and 7: the dialog prints one known resource
  std::array<bool, 3> ChoixActifs{};         // by choice
  std::array<std::string, 3> TextesNombres;  // "(n)" by choice
  std::array<std::string, 3> Details;        // classes/parts, groups/components, room groups/grouped/isolated
  std::array<bool, 3> DetailsVisibles{};
  bool DetailSurDeuxLignes = false;          // the isolated rooms under the two first texts

  // Counts, initial choice (a choice whose count is 0 gives way, see the .cpp), texts.
  void Initialiser(ISourcesRessourcesImp& sources, std::uint8_t genre, bool avecSousRessources,
                   std::function<void(void*)> surAvantChoix, std::function<void()> surChoix);
  std::int32_t NombreDuChoix(std::uint8_t choix) const;
  void CompterRessources(ISourcesRessourcesImp& sources);
  void ActualiserNombres();
  // A click on a choice: the extraction and all are announced first, with the sender.
  void CliquerChoix(std::uint8_t choix, void* expediteur = nullptr);
};

// ---- Target

class TCadreCibleGrille {
 public:
  TCadreCibleGrille();
  ~TCadreCibleGrille();

  TListeCibleRapport* ListeCibles = nullptr;  // not owned
  std::function<void()> SurChangementImprimante;  // set by the host after Initialiser
  std::uint8_t Cible = 0;
  std::function<void()> SurChangementCible;
  std::function<void()> SurChangementPage;
  std::uint8_t AvecUnDocumentParRessource = 1;
  // The system print set-up dialog: true when the user confirmed it.
  std::function<bool()> DialogueConfiguration;
  // The printer options read the device's border again (after the set-up dialog, in every case).
  std::function<void()> LireMargesPhysiques;
  // The system's current printer.
  std::string NomImprimante;

  // What the frame shows.
  std::string CleTypeSortie;  // "VclQrImprimanteTypeDeSortie", or the publication's with target 4
  std::array<bool, 3> BoutonsVisibles{};  // printer, e-mail, PDF
  std::array<std::int32_t, 3> XBoutons{};  // their x from the printer button's, in gaps of 10 plus the widths
  bool PanneauImprimante = false, PanneauEmail = false, PanneauPDF = false, PanneauFormat = false,
       PanneauTaille = false;
  bool TailleActive = false;  // the size edits: only for a custom format
  bool TypesDocumentActifs = false, AjusterActif = false;
  std::int32_t YOuvertureDossier = 28;
  std::string TexteCopies = "1";
  std::vector<std::string> Papiers;
  std::int32_t IndexPapier = -1;

  // Widths of the target buttons for their placement.
  std::array<std::int32_t, 3> LargeursBoutons{100, 100, 100};

  void Initialiser(TListeCibleRapport& liste, std::function<void()> surChangementCible,
                   std::function<void()> surChangementPage);
  // 0 becomes 1.
  void SetCible(std::uint8_t numero);
  void AfficherCible();
  // For the e-mail, PDF or picture target with a custom format: the orientation its size
  // gives (portrait when the height is at least the width) and true.
  bool OrientationImposee(bool& portrait) const;
  void SynchroniserCopies();

  bool ACible(std::uint8_t numero) const;
  TCibleRapport* CibleCourante() const;
  TOptionsCibleImprimante* OptionsImprimante() const;
  TOptionsCibleEmail* OptionsEmail() const;
  TOptionsCiblePDF* OptionsPDF() const;
  // The picture rendering of the current target; none for the printer.
  TRenduImage* RenduCourant() const;

  // ---- Events
  void CliquerCible(std::uint8_t numero);
  void ConfigurerImprimante();
  // Copies 1 to 999; false (nothing changes) otherwise.
  bool SaisirCopies(const std::string& texte);
  void CocherCopiesTriees(bool v);
  void ChoisirPapier(std::int32_t index);
  // 0 A5, 1 A4, 2 A3, 3 custom.
  void ChoisirFormat(std::uint8_t format);
  std::string TexteTaille(bool largeur) const;
  bool SaisirTaille(bool largeur, const std::string& texte);
  // 0 mm, 1 px.
  void ChoisirUnite(std::uint8_t unite);
  // The printable version and the picture in the mail are never both off.
  void CocherVersionImprimable(bool v);
  void CocherImageEmail(bool v);
  void CocherAjuster(bool v);
  void ChoisirTypeDocument(std::uint8_t type);  // 0 MHTML, 1 PDF
  void CocherUnDocParRessource(bool v);
  void CocherOuvertureDossier(bool v);

 private:
  void ActualiserImprimante();
  void EcrireParametresCourante();
  void Signaler(const std::function<void()>& f) const {
    if (f) f();
  }
  TPossede<TConvertisseurUnitesImp> ecran_;
};

// ---- Page

// The values the layout preview shows, margins in whole millimetres.
struct TApercuPageGrille {
  std::int32_t MargeGauche = 0, MargeDroite = 0, MargeHaut = 0, MargeBas = 0;
  std::string LibellePiedDePage;
  bool AfficheLaDate = false, AfficheLeNumeroPage = false, AfficheNomDeLabase = false,
       AfficheNomEtablissement = false;
  bool operator==(const TApercuPageGrille&) const = default;
};

class TCadrePageGrille {
 public:
  static constexpr std::int32_t LignesPiedMax = 13, LongueurLignePiedMax = 150;

  TRapport* Rapport = nullptr;  // not owned
  bool ModePublication = false;
  std::function<void()> SurChangement;
  // Given the preview's values at each change.
  std::function<void(const TApercuPageGrille&)> Apercu;

  bool MargesVisibles = true, EnteteVisible = true;
  // The footer memo's caption: with its line limit.
  std::string LibellePied() const;

  void Initialiser(TRapport& rapport, std::function<void(const TApercuPageGrille&)> apercu, bool publication,
                   std::function<void()> surChangement);
  void AppliquerMargesCible();
  void MargesMinimales();
  // Side 0 left, 1 top, 2 right, 3 bottom, in cm: kept within the page and the device.
  void SaisirMarge(int cote, double valeur);
  // Typed in the "##.##" editor (either separator): false when not a number (nothing changes).
  bool SaisirMargeTexte(int cote, const std::string& texte);
  std::string TexteMarge(int cote) const;
  // Next field after a margin left by moving on: top, bottom, left, right, then -1 (the date box).
  static int CoteSuivant(int cote);
  // 0 date, 1 page number, 2 base name, 3 school name.
  void CocherEntete(int quel, bool v);
  bool Entete(int quel) const;
  // The memo's lines: false (nothing changes) past 13 lines or 150 characters on a line.
  bool SaisirPied(const std::vector<std::string>& lignes);
  TApercuPageGrille ValeursApercu() const;
  void ActualiserApercu();
};

}  // namespace brevanor
