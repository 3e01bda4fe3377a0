/*
 * Supports printing to e-mail: the target's options and their exchange with a property bag, the
 * tags replaced in message texts, attachment names and paths, recipient selection and week
 * colours. Apart from the options class these are free functions that work on their arguments.
 * TexteBaliseImp supplies the very spelling that RemplacerBalisesImp searches for, so the two stay
 * in step. CheminPieceJointeImp builds on NomPieceJointeImp and answers with an empty path when
 * the result is not within the folder.
 */
#include "print/timetables/EmailEmploi.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "platform/Texte.h"
#include "print/framework/CiblesRapport.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOptionsCibleEmailZOK, TOptionsCibleEmail)

namespace {
// Indexed by the TBaliseImp value, so the order must follow that numbering. The personnel tag has
// no entry because its text is translated at run time.
constexpr std::array<std::string_view, baliseNomPersonnel> textesBalises{
    "Nom élève", "Nom professeur", "Nom classe/partie", "Nom classe/groupe/partie", "Nom responsable"};
// Indexed by recipient kind and used inside the stored property names: renaming an entry would cut
// off the texts already saved under it.
constexpr std::array<std::string_view, NombreGenresDestinataireImp> nomsGenres{
    "DestinataireEleve", "DestinataireResponsable", "DestinataireProfesseur", "DestinataireAutre",
    "DestinatairePersonnel"};
// Without the cast, bytes of accented UTF-8 letters would be negative where char is signed and
// would count as control characters.
bool EstControle(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }
}  // namespace

std::string TexteBaliseImp(TBaliseImp balise) {
  if (balise >= NombreBalisesImp) return {};
  // Has to come before the array is read, as the array ends just short of this value.
  if (balise == baliseNomPersonnel) return "<<" + TraduireOuCle("WinImpressionCommunZOKNomPersonnel") + ">>";
  return "<<" + std::string(textesBalises[balise]) + ">>";
}

std::string RemplacerBalisesImp(std::string_view texte, const TValeursBalisesImp& valeurs) {
  std::string r(texte);
  for (std::size_t b = 0; b < NombreBalisesImp; ++b) {
    // A tag without a value stays in the text as it was written.
    if (valeurs[b].empty()) continue;
    std::string valeur = valeurs[b];
    std::replace_if(valeur.begin(), valeur.end(), EstControle, ' ');
    const std::string balise = TexteBaliseImp(static_cast<TBaliseImp>(b));
    // The search resumes after the inserted value, so a value that contains its own tag is not
    // expanded again and the loop ends.
    for (std::size_t p = r.find(balise); p != std::string::npos; p = r.find(balise, p + valeur.size()))
      r.replace(p, balise.size(), valeur);
  }
  return r;
}

// Cuts at the first control character instead of skipping it: "abc\ndef" gives "abc".
std::string AdresseSansControleImp(std::string_view adresse) {
  const auto fin = std::find_if(adresse.begin(), adresse.end(), EstControle);
  return std::string(adresse.begin(), fin);
}

void TOptionsCibleEmailZOK::SetTextes(TGenreDestinataireImp genre, std::string objet, std::string contenu,
                                      std::string titre) {
  if (genre >= Textes.size()) return;
  Textes[genre] = {std::move(objet), std::move(contenu), std::move(titre)};
}

void TOptionsCibleEmailZOK::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsCibleEmail::Echanger(sac, sens);
  // Copies, so that values read from the bag pass through the setter and the range check before
  // they reach the object.
  std::int32_t destinataires = destinataires_, mode = Mode;
  sac.EchangerEntier("OptionsEMail.Destinataires", destinataires, sens);
  sac.EchangerEntier("OptionsEMail.Mode", mode, sens);
  if (sens == seLire) {
    // Only the low eight bits count: a stored 0x105 is taken as 0x05.
    SetDestinataires(static_cast<std::uint8_t>(destinataires & 0xFF));
    // A stored mode outside 0 to 2 leaves the present one in place.
    if (mode >= 0 && mode <= 2) Mode = static_cast<std::uint8_t>(mode);
  }
  sac.EchangerChaine("OptionsEMail.TexteImpression", TexteImpression, sens);
  sac.EchangerChaine("OptionsEMail.AdressesDestinataires.Direct", AdressesDirect, sens);
  sac.EchangerChaine("OptionsEMail.AdressesDestinataires.EnCopie", AdressesEnCopie, sens);
  sac.EchangerChaine("OptionsEMail.AdressesDestinataires.EnCopieCachee", AdressesEnCopieCachee, sens);
  for (std::size_t g = 0; g < nomsGenres.size(); ++g) {
    // Bit g of Proposes stands for kind g, so 5 exchanges kinds 0 and 2. Proposes must therefore
    // be set before this call.
    if ((Proposes & (1u << g)) == 0) continue;
    const std::string racine = "OptionsEMail." + std::string(nomsGenres[g]);
    sac.EchangerChaine(racine + ".Objet", Textes[g].Objet, sens);
    sac.EchangerChaine(racine + ".Contenu", Textes[g].Contenu, sens);
  }
}

std::string NomPieceJointeImp(std::string_view nom, std::string_view extension) {
  std::string ascii;
  for (char16_t u : platform::VersUtf16(nom)) {
    const char c = platform::OctetUsAscii(u);
    ascii += (c == ' ' || c == '\t') ? '_' : c;
  }
  // The characters a file name cannot hold go; "", "." and ".." become the document without a name.
  std::string r = NomFichierPDFImp(ascii);
  // Blanks of the name itself were replaced above; this catches those that NomFichierPDFImp may
  // bring in.
  std::replace(r.begin(), r.end(), ' ', '_');
  // The extension is appended as given and must carry its own dot.
  return r + std::string(extension);
}

std::string CheminPieceJointeImp(const std::string& dossier, std::string_view nom, std::string_view extension) {
  std::string chemin = dossier;
  if (!chemin.empty() && chemin.back() != '/') chemin += '/';
  chemin += NomPieceJointeImp(nom, extension);
  return CheminDansDossierImp(dossier, chemin) ? chemin : std::string();
}

// 255 answers both for a week out of range and for one in neither fortnight; a week in both sets
// takes the colour of A.
std::uint32_t CouleurSemaine(const TQuinzainesImp& q, std::int32_t semaine) {
  if (semaine < PremiereSemaineAnnee || semaine > DerniereSemaineAnnee) return 255;
  if (q.SemainesA.Contient(semaine)) return q.CouleurA;
  if (q.SemainesB.Contient(semaine)) return q.CouleurB;
  return 255;
}

std::uint32_t CouleurSemaineInerte(const TQuinzainesImp& q, const TypeDomaineHebdomadaire& ensemble,
                                   std::int32_t semaine) {
  if (semaine < PremiereSemaineAnnee || semaine > DerniereSemaineAnnee || !ensemble.Contient(semaine))
    return 0xC0C0C0;
  return Assombrir(true, CouleurSemaine(q, semaine));
}

// Filters in place. autresChoisis keeps the whole list; otherwise avecAdresse keeps the entries
// with an address whatever the mode. Without it, mode 0 empties the list, mode 1 keeps those
// lacking an address, and other modes keep everything.
void FiltrerRessourcesAdresse(std::vector<TRessourceAdresseImp>& ressources, bool avecAdresse, std::uint8_t mode,
                              bool autresChoisis) {
  if (autresChoisis) return;
  auto sansAdresse = [](const TRessourceAdresseImp& r) {
    return r.Adresse.find_first_not_of(" \t") == std::string::npos;
  };
  if (avecAdresse) std::erase_if(ressources, sansAdresse);
  else if (mode == 0) ressources.clear();
  else if (mode == 1) std::erase_if(ressources, [&](const TRessourceAdresseImp& r) { return !sansAdresse(r); });
}

std::vector<std::uint32_t> ProfesseursEquipeImp(const TOptionsCibleEmailZOK& options, std::uint32_t ressource,
                                                std::uint8_t genre) {
  std::vector<std::uint32_t> professeurs;
  // The kinds are compared only if there is one for each team; with lists of different lengths the
  // number alone decides.
  const bool parGenre = options.GenresParRessource.size() == options.ProfesseursParRessource.size();
  for (std::size_t i = 0; i < options.ProfesseursParRessource.size(); ++i) {
    const auto& [r, equipe] = options.ProfesseursParRessource[i];
    if (r != ressource || (parGenre && options.GenresParRessource[i] != genre)) continue;
    // A resource listed more than once has its teams joined in list order, and a teacher in two of
    // them appears twice.
    professeurs.insert(professeurs.end(), equipe.begin(), equipe.end());
  }
  return professeurs;
}

}  // namespace brevanor
