#pragma once
// Sending a base to the assistance service: the message (the sender's details, the description
// of the problem, the versions), its HTML e-mail, and the sending with the base zipped into a
// fresh private folder. The mail goes through a named sending interface (the mail services'
// batch); the zip and any copy of the base live only in that folder, which is the only thing
// removed afterwards. A copy or a zip that could not be made is said, and the user chooses
// whether to send without the base.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/Version.h"
#include "platform/Courrier.h"

namespace brevanor {

class TContexteApplication;

// The message as the mail services send it.
struct TMessageAssistance {
  std::string CodeProduit;     // used in the message identifiers
  std::string Identification;  // the mailer's identification
  std::string Destinataire;    // "<address>"
  std::string Sujet;
  std::string CorpsHtml;       // US-ASCII, entities for the rest
  std::filesystem::path PieceJointe;  // empty: none
  std::string NomPieceJointe;
};

// The mail services' sending batch: the outcome's text, empty when sent.
class IEnvoiCourrierAssistance {
 public:
  virtual ~IEnvoiCourrierAssistance() = default;
  [[nodiscard]] virtual std::string Envoyer(const TMessageAssistance& message) = 0;
};

// Codes of Verifier.
enum : std::int32_t {
  VA_Complet = 0,
  VA_BaseInexistante = 1,
  VA_DescriptionVide = 2,
  VA_ExpediteurVide = 3,
  VA_TelephoneVide = 4,
  VA_DestinataireVide = 5,
};

// The texts of the application the message names.
struct TTextesAssistance {
  std::string TitreApplication;     // the title and its edition word
  std::string TexteVersionLogiciel;
  std::string TexteVersionBase;
};

class TCourrierAssistance {
 public:
  std::string ReferenceClient;
  bool MentionnerVersionBase = false;
  TVersionLogiciel VersionBase{}, VersionLogiciel{};
  bool AvecBase = true;
  std::string FichierBase, FichierJoint;
  std::vector<std::string> Description;
  std::string NomEtablissement, NomExpediteur;
  bool LigneDirecte = true;
  std::string Contact, EMailDestinataire;

  void Initialiser();
  [[nodiscard]] std::int32_t Verifier() const;
  // Every space removed.
  void SetTelephone(std::string_view texte);
  const std::string& Telephone() const { return TelephoneStocke; }
  // Padded with spaces to 12 characters (a longer text kept); 12 spaces give an empty text.
  static std::string TelephonePourSaisie(std::string_view texte);
  // The number trimmed, then a space after every second character.
  std::string TelephoneEnPaires();
  static bool FichierExiste(const std::string& nom);
  // One table row: the label, then the value escaped in bold.
  static void AjouterLigneTableau(std::string& html, std::string_view libelle, std::string_view valeur);
  // The base version given when it is not 0 and differs from the program's over four numbers.
  void MettreAJourMentionVersion();

  std::string Sujet() const;
  // The HTML text of the e-mail, in US-ASCII with entities, lines of at most 998 characters.
  std::string CorpsHtml(const TTextesAssistance& textes);
  // Builds the message and hands it to the batch: the batch's outcome, empty when sent.
  [[nodiscard]] std::string Envoyer(IEnvoiCourrierAssistance& envoi, const TTextesAssistance& textes);

 private:
  std::string TelephoneStocke;
};

// The head and foot of an HTML mail.
std::string EnteteCourrierHtml(std::string_view titre);
std::string PiedCourrierHtml();

// A fresh folder of the system's temporary folder, owner-only (0700), removed with its content
// when the object goes; nothing outside it is ever removed.
class TDossierTemporaireAssistance : public platform::TDossierPriveCourrier {
 public:
  TDossierTemporaireAssistance() : platform::TDossierPriveCourrier({}, "brevanor-assistance") {}
};

// The zip's name for a base file: its name with ".zip", in ASCII, "/", "\" and control
// characters replaced by "_".
std::string NomZipAssistance(const std::filesystem::path& base);

// What the sending asks of the program: the dialog, the current base and the questions.
class IApplicationAssistance {
 public:
  virtual ~IApplicationAssistance() = default;
  // The dialog on the message: true when the user chose "Envoyer".
  virtual bool AfficherDialogue(TCourrierAssistance& courrier) = 0;
  // The current base's full file name; empty when none is loaded.
  virtual std::string CheminBaseCourante() const = 0;
  virtual bool BaseCouranteModifiee() const = 0;
  virtual bool EnregistrerBaseCourante() = 0;
  // A copy of the current base written whole at that path: true when written.
  virtual bool CopierBaseCourante(const std::filesystem::path& copie) = 0;
  // A question (Yes: true) and a message.
  virtual bool Demander(const std::string& texte) = 0;
  virtual void Signaler(const std::string& texte, bool erreur) = 0;
  virtual void AfficherAttente(const std::string& texte) = 0;
  virtual void MasquerAttente() = 0;
};

// The whole sending: the dialog, the base saved, copied and zipped as needed, the mail sent and
// its outcome shown. True when sent. preselection: a copy of the base the caller wrote.
[[nodiscard]] bool EnvoyerBaseAssistance(IApplicationAssistance& application, IEnvoiCourrierAssistance& envoi,
                                         TCourrierAssistance& courrier, const TTextesAssistance& textes,
                                         const std::string& preselection);

}  // namespace brevanor
