#pragma once
// The course list print dialogs of teachers, classes and groups without a window: each
// dialog's declaration (its class, print kind, caption, size, refusal), its two options kept
// in the dialog's bag, the period the title names, whether the period legend prints, the
// teacher list's e-mail defaults, the run (the title and the page per resource borrowed for the
// run only, the line table freed on every path) and the teacher e-mail run: the paper lists of
// mail modes 1 and 2, one message per teacher and chosen recipient kind with the teacher's own
// list attached, and the report of the teachers left without a message.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "print/framework/RapportListe.h"
#include "print/timetables/EmailEmploi.h"
#include "print/timetables/ImprimableRessourceCours.h"

namespace brevanor {

class TNetBase;
class TProprietes;

struct TDeclarationFicheCours {
  const char* ClasseDialogue;
  std::uint8_t Genre;  // the printable's kind: 0 teachers, 1 groups, 2 classes
  const char* CleTitreFenetre;
  std::int32_t Largeur, Hauteur;
  const char* CleRefus;
  bool UnDocumentParRessource;  // the PDF target offers one document per resource
  bool AvecEmail;               // the e-mail target sends each resource its list
  bool (*RienAImprimer)(TNetBase* base);
};
extern const TDeclarationFicheCours DeclarationFicheCoursProfesseurs, DeclarationFicheCoursClasses,
    DeclarationFicheCoursGroupes;
// The refusal text of the dialog for the base (empty: it opens).
std::string TexteRefusFicheCours(const TDeclarationFicheCours& d, TNetBase* base);

// The options of a course list dialog in its bag (read with default true; a value that is no
// boolean keeps the default).
inline constexpr const char* CleUnePageParRessource = "OnImprimeUnePageParRessource";
struct TOptionsFicheCours {
  bool UnePageParRessource = true;
  bool PeriodeDansLeTitre = true;
};
TOptionsFicheCours LireOptionsFicheCours(const TProprietes* sac);
void EcrireOptionsFicheCours(TProprietes& sac, const TOptionsFicheCours& options);

// The period the title names: empty unless the base has more than one period and the option is
// on; the period's name, or the whole year's text; trimmed.
std::string NomPeriodeTitreCours(bool plusieursPeriodes, bool periodeDansLeTitre,
                                 const std::optional<TPeriodeTitreImp>& periode);
// The title with " (period)" when the period is not empty.
std::string TitreAvecPeriodeCours(const std::string& titre, const std::string& periode);

// The legend prints when the display is at its most detailed level (above 2), shows the whole
// year and the base has more than one period.
bool LegendeCoursImprimee(std::int32_t niveauAffichage, bool anneeEntiere, bool plusieursPeriodes);

// The teacher list's e-mail defaults: the teachers and the other recipients offered, the
// teachers chosen, and the texts of each.
void TextesEmailCoursParDefaut(TOptionsCibleEmailZOK& options);

// One run of a course list.
struct TDemandeFicheCours {
  bool Apercu = false;
  bool UnePageParRessource = true;
  // The page per resource forced for this run (the e-mail target, one PDF per resource).
  bool ForcerUnePage = false;
  std::string Periode;    // named in the title when not empty
  bool Legende = true;    // the period legend may print
  bool AvecEntete = false;  // every page starts with its resource's name
  bool Patience = true;     // the run opens its wait box (a pass of a run already open does not)
};

// The run: the title and page per resource borrowed, the lines of the resources in order, then
// the report to its target or through the preview (the no-data exception without a line); the
// title, the option and the line table given back on every path. Whether it printed.
bool ImprimerCoursRessources(TRapportOldListeZOK& rapport, TImprimableRessourceCours& imprimable,
                             ISourceCoursRessourceImp& source, const std::vector<std::uint32_t>& ressources,
                             const TDemandeFicheCours& demande);
// The same, the pages laid out on the report's target only (its documents named by resource).
void PaginerCoursRessources(TRapportOldListeZOK& rapport, TImprimableRessourceCours& imprimable,
                            ISourceCoursRessourceImp& source, const std::vector<std::uint32_t>& ressources,
                            const TDemandeFicheCours& demande);

// The class course list's run over classes (kind 2) and class parts (kind 3) in the data
// choice's order: with a page per resource each class with its parts of the choice on pages
// of their own, else all of them as one selection of the display; a class heading counts the
// chosen parts of its class when `partiesChoisies` (the selection), else names the class with
// all its parts.
bool ImprimerCoursElements(TNetBase* base, TRapportOldListeZOK& rapport, TImprimableRessourceCours& imprimable,
                           ISourceCoursRessourceImp& source, const std::vector<TRessourceImp>& elements,
                           bool partiesChoisies, const TDemandeFicheCours& demande);

// ---- The teacher e-mail run

// A teacher as the e-mail run sees him.
struct TProfesseurEmailCours {
  std::uint32_t Numero = 0;
  std::string Nom, Adresse;
};
// The teachers of the base with their formatted names and addresses.
std::vector<TProfesseurEmailCours> ProfesseursEmailCours(TNetBase* base, const std::vector<std::uint32_t>& professeurs);

// Lays the pages of those resources out on the e-mail target (one page per resource, its name at
// the top of each) and makes their attachment files: the files of each resource that had lines.
class IPiecesJointesCours {
 public:
  virtual std::map<std::uint32_t, std::vector<std::string>> Generer(const std::vector<std::uint32_t>& ressources) = 0;

 protected:
  ~IPiecesJointesCours() = default;
};

// What an e-mail run did.
struct TBilanEmailCours {
  std::int32_t Messages = 0;
  bool Envoye = false;        // the sender took the messages
  bool Papier = false;        // paper lists were printed
  std::vector<std::string> SansAdresse;  // the teachers left without a message, by name
};

// The report shown after an e-mail run: the number of messages sent, then the teachers no
// message reached, one a line.
std::string TexteBilanEmail(const TBilanEmailCours& bilan);

struct TEnvironnementEmailCours {
  IEnvoiEmailEmploi* Envoi = nullptr;       // none: nothing is sent
  IPiecesJointesCours* Pieces = nullptr;    // none: no attachment
  // The paper pass on the printer target for those teachers: whether it printed.
  std::function<bool(const std::vector<std::uint32_t>& professeurs)> ImprimerPapier;
  // The report of the sending.
  std::function<void(const TBilanEmailCours&)> AfficherBilan;
};

// The paper pass of modes 1 and 2, then one message per teacher with an address and chosen
// recipient kind (the teacher's own address; the other recipients' addresses of the options),
// the teacher's name in the texts' tags; the report shown. Whether either pass did something.
bool EnvoyerCoursProfesseurs(const std::vector<TProfesseurEmailCours>& professeurs,
                             const TOptionsCibleEmailZOK& options, const TEnvironnementEmailCours& environnement,
                             TBilanEmailCours* bilan = nullptr);

// The addresses of a list typed by the user: split at ";" and ",", trimmed, control characters
// cut.
std::vector<std::string> AdressesListeCours(const std::string& texte);

}  // namespace brevanor
