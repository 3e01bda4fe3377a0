#pragma once
// The e-mail pieces of the timetable prints: the mail-merge tags and their replacement, the
// e-mail options of the timetables (recipient kinds offered and chosen, paper mode, texts per
// recipient kind), the attachment names confined to their folder, the week colours of the week
// control, the address filter of the resources, and the interface that sends one message per
// resource (the mail subsystem's in the program, a recording fake in tests).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "print/framework/ImpressionOptions.h"

namespace brevanor {

// The mail-merge tags: 0 student's name, 1 teacher's name, 2 class or part name, 3 class,
// group or part name, 4 guardian's name, 5 staff member's name.
enum TBaliseImp : std::uint8_t { baliseNomEleve = 0, baliseNomProfesseur, baliseNomClassePartie, baliseNomClasseGroupePartie, baliseNomResponsable, baliseNomPersonnel, NombreBalisesImp };
// The tag written between "<<" and ">>".
std::string TexteBaliseImp(TBaliseImp balise);
// The values of the tags for one message (empty: the tag stays as written).
using TValeursBalisesImp = std::array<std::string, NombreBalisesImp>;
// The text with every tag that has a value replaced by it; a control character of a value
// becomes a space, so a name never puts a line break into a subject or a header.
std::string RemplacerBalisesImp(std::string_view texte, const TValeursBalisesImp& valeurs);
// An address cut at its first control character.
std::string AdresseSansControleImp(std::string_view adresse);

// The recipient kinds: 0 students, 1 guardians, 2 teachers, 3 others, 4 staff.
enum TGenreDestinataireImp : std::uint8_t { destEleves = 0, destResponsables, destProfesseurs, destAutres, destPersonnels, NombreGenresDestinataireImp };
constexpr std::uint8_t BitDestinataire(TGenreDestinataireImp g) { return static_cast<std::uint8_t>(1u << g); }

struct TTextesEmailImp {
  std::string Objet, Contenu, TitreDocument;
};

// The e-mail options of the timetable prints.
class TOptionsCibleEmailZOK : public TOptionsCibleEmail {
  BV_CLASSE(TOptionsCibleEmailZOK)

 public:
  std::uint8_t Proposes = 31;  // the kinds offered
  // The kinds chosen, kept within the offered ones.
  std::uint8_t Destinataires() const { return destinataires_; }
  void SetDestinataires(std::uint8_t genres) { destinataires_ = static_cast<std::uint8_t>(genres & Proposes); }
  void SetProposes(std::uint8_t genres) { Proposes = genres, SetDestinataires(destinataires_); }
  // 0 send only, 1 also print for the recipients without an address, 2 also print for all.
  std::uint8_t Mode = 0;
  std::string TexteImpression;
  std::string AdressesDirect, AdressesEnCopie, AdressesEnCopieCachee;
  std::array<TTextesEmailImp, NombreGenresDestinataireImp> Textes;  // by recipient kind
  void SetTextes(TGenreDestinataireImp genre, std::string objet, std::string contenu, std::string titre);
  // Each printed resource with the teachers of its teaching team (groups, classes and parts).
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> ProfesseursParRessource;
  // The print kind of each entry above, in the same order, where the resources are of several
  // kinds (a class and a class part may have the same number); none: an entry stands for every
  // resource of its number.
  std::vector<std::uint8_t> GenresParRessource;

  // Each key read on its own; an absent one keeps its value; texts only for the kinds offered.
  void Echanger(TProprietes& sac, TSensEchange sens) override;

 private:
  std::uint8_t destinataires_ = 0;
};

// The teachers of a resource's teaching team in the options: those of the entries of its
// number, and of its print kind where the kinds are given.
std::vector<std::uint32_t> ProfesseursEquipeImp(const TOptionsCibleEmailZOK& options, std::uint32_t ressource,
                                                std::uint8_t genre);

// The file name of a resource's attachment: its name in US-ASCII, blanks as "_", without the
// characters a file name cannot hold, then the extension; never a path out of its folder.
std::string NomPieceJointeImp(std::string_view nom, std::string_view extension);
// The attachment's path in the folder; empty when it would not lie inside it.
std::string CheminPieceJointeImp(const std::string& dossier, std::string_view nom, std::string_view extension);

// The colours of the week control's cells: a selectable week has its fortnight's colour, 255
// when it is in neither; an inert one is grey outside the control's set, else darkened.
struct TQuinzainesImp {
  TypeDomaineHebdomadaire SemainesA, SemainesB;
  std::uint32_t CouleurA = 0xFFC0C0, CouleurB = 0xC0FFC0;
};
std::uint32_t CouleurSemaine(const TQuinzainesImp& quinzaines, std::int32_t semaine);
std::uint32_t CouleurSemaineInerte(const TQuinzainesImp& quinzaines, const TypeDomaineHebdomadaire& ensemble, std::int32_t semaine);

// A resource with its address, as the address filter sees it.
struct TRessourceAdresseImp {
  std::uint32_t Numero = 0;
  std::string Adresse;
};
// Keeps the resources with an address (avecAdresse) or those without one (the paper pass: all
// for mode 2, none for mode 0); the choice of the other recipients keeps all.
void FiltrerRessourcesAdresse(std::vector<TRessourceAdresseImp>& ressources, bool avecAdresse, std::uint8_t mode, bool autresChoisis);

// One message of an e-mail run.
struct TMessageEmailImp {
  std::uint32_t Ressource = 0;
  TGenreDestinataireImp Genre = destProfesseurs;
  std::vector<std::string> Destinataires;  // To
  std::vector<std::string> EnCopie, EnCopieCachee;
  std::string Objet, Contenu;
  bool ContenuHtml = false;  // the body is HTML already; otherwise plain text
  std::vector<std::string> PiecesJointes;  // file names
  // The pictures shown in the body (file names), fitted to the reader's width when asked.
  std::vector<std::string> Images;
  bool AjusterImages = false;
  // The printable version's files with the names the recipient sees.
  std::vector<std::pair<std::string, std::string>> Documents;
};

// Sends the messages of an e-mail run; whether they were sent.
class IEnvoiEmailEmploi {
 public:
  virtual bool Envoyer(const std::vector<TMessageEmailImp>& messages) = 0;
  // Why the last run did not send everything; empty when it did or when not told.
  virtual std::string Erreur() const { return {}; }
  // How many messages of the last run that did not send everything went all the same (0 when
  // not told).
  virtual std::size_t Envoyes() const { return 0; }

 protected:
  ~IEnvoiEmailEmploi() = default;
};

}  // namespace brevanor
