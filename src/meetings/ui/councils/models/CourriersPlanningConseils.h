#pragma once
// The mails of the council plannings: a participant's address made safe, the mail-merge tags
// replaced by the participant's name (escaped for HTML in a body, never turned into markup or
// a header), the picture names of the plannings, which participants a mail or a print pass
// keeps, and the mails of a run in their order: for each recipient kind chosen, one mail per
// participant with an address, or for the other recipients one mail per participant.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "print/timetables/EmailEmploi.h"

namespace brevanor {

class TNetBase;

// The tag of staff names.
inline constexpr std::uint8_t BaliseNomPersonnel = baliseNomPersonnel;

// The text of a participant tag.
std::string TexteBaliseConseil(std::uint8_t balise);

// An address trimmed and cut at its first control character; empty unless it is then one
// syntactically valid address (one "@", a local part and a dotted domain, no blank, separator
// or markup character).
std::string AdresseParticipant(std::string_view brute);
// A participant's address (genres 0 teacher, 1 president, 2 student, 3 guardian, 4 other
// participant) read from its record; empty when missing or not valid.
std::string AdresseParticipant(TNetBase* base, std::uint8_t genre, std::uint32_t numero);

// "&", "<", ">" and '"' as their HTML entities.
std::string EchapperHtml(std::string_view texte);
// The tags 0, 1, 4 and 5 (every occurrence) replaced by the name; tags 2 and 3 kept. The name
// loses its control characters; for a body (html) it is escaped.
std::string RemplacerBalises(std::string_view texte, std::string_view nom, bool html);
// A text made an HTML body: escaped, line breaks as "<BR>".
std::string TexteVersHtml(std::string_view texte);
// The picture of page n of a participant's planning: the name in US-ASCII, blanks as "_",
// "_", the page and ".png"; never a path, at most 100 characters.
std::string NomImagePlanning(std::string_view nom, std::uint32_t page);

struct TParticipantCourrier {
  std::uint32_t Numero = 0;
  std::string Nom;
  std::string Adresse;  // as AdresseParticipant gives it (empty: none)
};

// The participants a pass keeps: for printing, mode 2 all and mode 0 none; otherwise, unless
// the kinds chosen hold guardians or others, those with an address (for mail) or without one
// (for printing).
std::vector<TParticipantCourrier> FiltrerParticipants(const std::vector<TParticipantCourrier>& participants,
                                                      std::uint8_t genresChoisis, std::uint8_t mode, bool pourMail);

// The other recipients typed by the user, split on ";" and ",": the valid ones, and the
// rejected ones to name in the report.
struct TAutresDestinataires {
  std::vector<std::string> Valides, Rejetes;
};
TAutresDestinataires AutresDestinataires(const std::string& texte);

// The printable version's name: the attachment title with its tags replaced by the name, cut
// after 200 characters ("..." added), then " - Version Imprimable.mhtml" for MHTML (type 0) or
// ".pdf" for PDF.
std::string NomVersionImprimable(std::string_view titre, std::string_view nom, std::uint8_t typeDocument);

// The mails of a run with the texts of each kind (subject, HTML body, attachment title) and the
// other recipients (direct, copy and blind copy as typed); the pictures in the body are named
// by NomImagePlanning when the options show them, the printable version (named, its file given
// by the run) is attached when the options ask for it or show no picture.
std::vector<TMessageEmailImp> GenererCourriers(const std::vector<TParticipantCourrier>& participants,
                                               const TOptionsCibleEmailZOK& options, std::uint32_t pagesParParticipant,
                                               TAutresDestinataires* rejetes = nullptr);

// What a run of the mail target does: the participants printed, the mails handed to the sender
// (none when it sent none of them), and the text shown when nothing was sent ("Aucun courrier
// n'a été envoyé.").
struct TExecutionCourriers {
  std::vector<std::uint32_t> Imprimes;
  std::vector<TMessageEmailImp> Courriers;
  std::string Message;
};
TExecutionCourriers ExecuterCourriers(const std::vector<TParticipantCourrier>& participants,
                                      const TOptionsCibleEmailZOK& options, std::uint32_t pagesParParticipant,
                                      IEnvoiEmailEmploi& envoi);

}  // namespace brevanor
