#pragma once
// Rich messages: formatted documents (HTML with pictures and links) shown in message boxes.
// TBVSkinCadreEditeur is a content frame holding a rich-text editor with two skinned bars,
// read-only in viewing mode; TBVMrFicheEditeur is the record card whose content is that frame
// and whose title is typed in place in design mode; TBVTraductionEditeur holds one
// translatable message (document, page, title, allowed presentations with their buttons) and
// builds the presentation chosen. A translatable message is kept in the form's text syntax
// (ui/kit/models/TexteFiche.h).
#include <QTextEdit>
#include <QUrl>
#include <array>
#include <functional>
#include <string>

#include "ui/kit/windows/MessagesSkin.h"

class QLineEdit;

namespace brevanor {

class TBVbsSkinScrollBar;
struct TObjetFiche;

enum TBVModeEditeur : std::uint8_t { BVMVisualisation, BVMConception };
enum TBVTypeEditeur : std::uint8_t { BVAucun, BVBoite, BVInformation, BVConfirmation, BVAide };
inline constexpr int NombreTypesEditeur = 5;

// What rich messages ask of the application, held in the kit context (made at first use;
// outside the kit's life: std::logic_error). Unset: links open through QDesktopServices, and
// no message resource is found.
struct TServicesMessagesRiches {
  // Opens an http or https address with the system's handler for it.
  std::function<void(const QUrl&)> OuvrirAdresse;
  // The text form of the named translatable message; false when there is none.
  std::function<bool(const std::string& nom, std::string& texte)> LireRessource;
};
TServicesMessagesRiches& ServicesMessagesRiches();
// Opens the address through the application's service, or with the system's handler when
// none is set.
void OuvrirAdresseRiche(const QUrl& adresse);

// The setting of the design-mode document folder (user hive); empty: no document is read or
// written.
inline constexpr const char* CleReglagesMessagesRiches = "Software\\Brevanor\\MessagesRiches";
inline constexpr const char* NomReglageDossierDocuments = "DossierDocuments";
std::string DossierDocumentsRiches();
// A document name is a plain file name: not empty, no "/", "\" nor "..".
bool NomDocumentRicheValide(const std::string& nom);
// The address of a link when it parses as http or https with a host; empty otherwise.
QUrl AdresseLienRiche(const QString& cible);

// The page of a document, in twips (1/1440 inch).
struct TEnTetePage {
  int LargeurPage = 0, HauteurPage = 0;
  int MargeGauche = 0, MargeDroite = 0, MargeHaut = 0, MargeBas = 0;
  bool operator==(const TEnTetePage&) const = default;
};
int PixelsEnTwips(int pixels);
int TwipsEnPixels(int twips);

// The editor: a QTextEdit whose link clicks go to OnLien and whose own bars never show.
class TEditeurRiche : public QTextEdit {
 public:
  explicit TEditeurRiche(QWidget* parent = nullptr);
  std::function<void(const QString& cible)> OnLien;
  std::function<void()> OnDefilement;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
};

class TBVSkinCadreEditeur : public TBVFrame {
 public:
  explicit TBVSkinCadreEditeur(QWidget* parent = nullptr);
  ~TBVSkinCadreEditeur() override;
  std::string NomClasse() const override { return "TBVSkinCadreEditeur"; }
  // Its design: 422 x 288, the editor and the two hidden skinned bars; then Initialiser.
  bool ChargerRessource() override;

  TBVModeEditeur Mode() const { return ModeCourant; }
  void SetMode(TBVModeEditeur mode);
  TBVTypeEditeur TypeEditeur() const { return Type; }
  void SetTypeEditeur(TBVTypeEditeur t) { Type = t; }
  // The document's file name, without folder or extension, read in design mode only from the
  // folder of the setting (name + ".html"); a bad or missing one clears the name.
  const std::string& FichierRTF() const { return Fichier; }
  void SetFichierRTF(const std::string& nom);
  // Writes the document to its file (design mode, a valid name, a folder set); false otherwise.
  [[nodiscard]] bool EnregistrerFichierRTF();
  const TEnTetePage& Header() const { return EnTete; }
  void SetHeader(const TEnTetePage& h);
  // The document as HTML.
  QString Contenu() const;
  void SetContenu(const QString& html);

  bool Integre = false;
  TEditeurRiche* Editeur = nullptr;
  TBVbsSkinScrollBar* FScrollBarHor = nullptr;
  TBVbsSkinScrollBar* FScrollBarVert = nullptr;

  void Disposer();
  void AjusterALaPage();
  void MettreAJourAscenseurs();
  void SuivreDefilement();
  // A link clicked: opened when it is an http or https address, else nothing.
  void SuivreLien(const QString& cible);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void InitialiserEditeur();
  int HauteurDocument() const;
  TBVModeEditeur ModeCourant = BVMVisualisation;
  TBVTypeEditeur Type = BVAucun;
  std::string Fichier;
  TEnTetePage EnTete;
  int DerniereHauteur = 1;
  bool GardeVert = false, GardeHor = false, Pret = false;
};

class TBVMrFicheEditeur : public TBVCustomMrFiche {
 public:
  using TBVCustomMrFiche::TBVCustomMrFiche;
  static TBVMrFicheEditeur* Creer(QWidget* owner, TBVModeEditeur mode, TBVbsSkinData* skin,
                                  const std::string& fichier = {});
  void SetMode(TBVModeEditeur mode);
  void SetFichierRTF(const std::string& nom);
  const std::string& FichierRTF() const { return Fichier; }
  // The title: the edit box's text in design mode, else the title bar's caption.
  QString Caption() const;
  void SetCaption(const QString& texte);
  TBVSkinCadreEditeur* CadreEditeur() const;
  QLineEdit* EditionTitre() const { return Edition; }
  bool EnLecture = false;  // set while the box is read from a stream

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PlacerEdition();
  std::string Fichier;
  QLineEdit* Edition = nullptr;
};

// One presentation kind: allowed or not, and its buttons.
struct TEditeurPossible {
  bool Possible = false;
  TBVBDBoutons Boutons = 0;
  bool operator==(const TEditeurPossible&) const = default;
};

class TBVTraductionEditeur : public TBVSkinFrame {
 public:
  explicit TBVTraductionEditeur(QWidget* owner = nullptr, bool separe = false);
  ~TBVTraductionEditeur() override;
  std::string NomClasse() const override { return "TBVTraductionEditeur"; }
  // The class has no design of its own.
  bool ChargerRessource() override { return false; }
  // The second phase: the skinned frame's, then the defaults and the record card.
  void Initialiser(TBVbsSkinData* skin = nullptr);

  // Reads the named message (ServicesMessagesRiches.LireRessource) and its properties;
  // raises ERessourceNonTrouvee when there is none, EErreurTexteFiche or EErreurMessageRiche
  // when it cannot be read.
  void ChargerDepuisRessource(const std::string& nom);
  // Reads the properties of a message's text form.
  void LireTexte(const std::string& texte);
  void LireProprietes(const TObjetFiche& objet);

  const TEnTetePage& Header() const { return EnTete; }
  void SetHeader(const TEnTetePage& h);
  QString TexteRiche() const;
  void SetTexteRiche(const QString& html);
  const QString& Titre() const { return TitreMessage; }
  void SetTitre(const QString& titre);
  int LargeurEditeur() const;
  int HauteurEditeur() const;
  void SetLargeurEditeur(int v);
  void SetHauteurEditeur(int v);
  // Aucun .. Aide: the kinds 0 to 4.
  TEditeurPossible EditeurPossible(int type) const;
  void SetEditeurPossible(int type, const TEditeurPossible& e);
  TBVTypeEditeur TypeCourant() const { return Type; }
  void SetTypeCourant(TBVTypeEditeur t);
  void VerifierTypeCourant();

  bool Separe() const { return Separation; }
  TBVSkinCadreEditeur* CadreCourant() const { return Cadre; }
  TBVCustomBoiteDeDialogue* DialogueCourant() const { return Dialogue; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Reads the header, the document and the title back from the presentation built.
  void Recuperer();
  TBVTypeEditeur PremierPermis() const;
  void AppliquerHeader();
  QWidget* Cible() const;
  TEnTetePage EnTete;
  QString Document;
  TBVModeEditeur ModeCadre = BVMVisualisation;
  bool Separation = false;
  TBVSkinCadreEditeur* Cadre = nullptr;           // owned through the frame or the dialog
  TBVCustomBoiteDeDialogue* Dialogue = nullptr;   // owned (a child or a window of the frame)
  bool Relecture = false, Chargement = false;
  QString TitreMessage;
  std::array<TEditeurPossible, NombreTypesEditeur> Possibles{};
  TBVTypeEditeur Type = BVAucun;
  TBVTypeEditeur TypeConstruit = BVAucun;  // the kind of the presentation built
};

class EErreurMessageRiche : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

TBVTraductionEditeur* CreerTraductionEditeur(QWidget* owner, bool separe = false, TBVbsSkinData* skin = nullptr);

// Shows a translatable message (the application shell's entry): a separate message with the
// skin, read from its resource; its dialog, when it built one, is shown and the answer is the
// pressed button's result. Any failure answers 0.
int AfficherMessageTraduisible(const std::string& nom, TBVbsSkinData* skin);

}  // namespace brevanor
