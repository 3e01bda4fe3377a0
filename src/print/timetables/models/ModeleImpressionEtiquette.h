#pragma once
// The label print dialog without its window: the two modes (configuring the labels the
// mail-merge prints, or printing the labels of chosen recipients), the entries of the sheet
// and of the label each applied at once and checked against the page so that the layout
// always fits (a count or size refitted, a margin or gutter put back, each with its message),
// the sheet preview's values, the print of the chosen recipients and the saving at close
// (never after a cancelled configuration). The window shows these rules and forwards the
// user's entries.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "print/framework/ImpressionContexte.h"

namespace brevanor {

class TImpressionEtiquettes;
class TProprietes;

// The mail-merge data a print definition may carry: three recipient families (0 teachers,
// 1 guardians, 2 students), each 0 offered or -1 not; the count of recipients of a choice
// (which also fixes the list) and recipient i's resource number and kind (0 teacher,
// 1 guardian, 2 student).
class IInfosPublipostage {
 public:
  static constexpr std::int32_t FamilleProfesseurs = 0, FamilleResponsables = 1, FamilleEleves = 2;
  static constexpr std::int32_t FamilleOfferte = 0, FamilleAbsente = -1;
  virtual void SetFamille(std::int32_t famille, std::int32_t etat) = 0;
  virtual std::int32_t Famille(std::int32_t famille) const = 0;
  virtual std::int32_t NombreDestinataires(std::int32_t selection, std::uint8_t option) = 0;
  virtual std::pair<std::uint32_t, std::uint8_t> Destinataire(std::int32_t i) = 0;

 protected:
  ~IInfosPublipostage() = default;
};

// What the sheet preview shows (millimetres).
struct TApercuEtiquettes {
  std::int32_t LargeurPage = 0, HauteurPage = 0;
  bool Paysage = false;
  std::int32_t NombreX = 0, NombreY = 0;
  std::int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;
  std::int32_t EcartColonnes = 0, EcartLignes = 0, LargeurEtiquette = 0, HauteurEtiquette = 0;
  bool operator==(const TApercuEtiquettes&) const = default;
};

class TModeleImpressionEtiquette {
 public:
  // publipostage: the print definition's mail-merge data (not owned); none: configuration mode.
  TModeleImpressionEtiquette(TImpressionEtiquettes& impression, IInfosPublipostage* publipostage);

  TImpressionEtiquettes& Impression;
  IInfosPublipostage* const Publipostage;
  const bool AvecDestinataires;
  bool Annule = false;
  // The recipient choice last reported by the recipient frame.
  std::int32_t SelectionDestinataires = 0;
  std::uint8_t OptionDestinataires = 0;

  // The OK box (text, title); none: nothing shown.
  TAfficherMessageImp AfficherMessage;
  // The Yes/No box (text, title): true for Yes; none: no.
  std::function<bool(const std::string&, const std::string&)> Confirmer;
  // Whether the main window's current display is of that work group and tab (and display
  // when one is named).
  std::function<bool(const std::string& groupe, const std::string& onglet, const std::string& affichage)>
      EstAffichageCourant;
  // The default country of the letter templates (none: the translation of
  // "FrameParametrageLettreTypePaysParDefaut").
  std::function<std::string()> PaysParDefaut;
  // The wait box of a print (text) and its closing; none: no wait box.
  std::function<IProgressionImpression*(const std::string&)> OuvrirPatience;
  std::function<void()> FermerPatience;
  // The preview to redraw.
  std::function<void()> SurApercu;

  // At show: portrait, the saved options (none: the defaults), the sizes refitted where the
  // counts no longer fit the page.
  void Ouvrir(TProprietes* sac);
  // "soit une seule étiquette" or "soit un total de n étiquettes".
  std::string TexteTotal() const;
  TApercuEtiquettes ValeursApercu() const;
  // The texts the edits show: a size in millimetres with one decimal, a gutter or margin in
  // whole millimetres.
  std::string TexteTaille(bool largeur) const;
  std::int32_t GouttiereMm(bool entreColonnes) const;
  std::int32_t MargeMm(int cote) const;

  // ---- Entries (each applied when its control is left)
  void SaisirNombre(bool parLigne, std::int32_t n);
  void ChoisirOrientation(bool paysage);
  void ChoisirOrdre(std::uint8_t ordre);
  // A gutter refused puts the old one back.
  void SaisirGouttiere(bool entreColonnes, std::int32_t millimetres);
  // Side 0 left, 1 top, 2 right, 3 bottom; cut to the cap, or put back when refused.
  void SaisirMarge(int cote, std::int32_t millimetres);
  // A size typed (millimetres): kept between 10 mm and the room of its direction.
  void SaisirTaille(bool largeur, double millimetres);
  void CocherGras(bool v);
  void ChoisirPolice(const std::string& nom);
  void ChoisirTaillePolice(std::int32_t taille);

  // The fits: the size of a direction to its count (a size below 10 mm says so and refits the
  // count), the count of a direction to its size.
  void AjusterTaille(bool largeur);
  void AjusterNombre(bool horizontal);
  // How many labels of size T with gutters G fit the room R (within 1 %), at least 1.
  static std::int32_t NombreQuiTient(std::int32_t espace, std::int32_t taille, std::int32_t gouttiere);

  // The print or preview button (or the configuration's validation): whether the dialog closes.
  bool Valider(bool apercu);
  // The cancel or close button: a configuration cancelled keeps the stored options.
  void Annuler() { Annule = !AvecDestinataires; }
  // At close: the options into the bag unless cancelled.
  void Fermer(TProprietes* sac);

 private:
  bool Imprimer(bool apercu);
  void OffrirFamilles();
  std::int32_t Espace(bool horizontal, bool avecGouttieres) const;
  void Message(const std::string& texte, const std::string& titre) const;
  void Apercu() const {
    if (SurApercu) SurApercu();
  }
};

}  // namespace brevanor
