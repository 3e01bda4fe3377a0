/*
 * Builds the texts shown for resources, each identified by a kind (genre) and a number. The public
 * routines first settle the number, either the current one or one checked with Existe, then pass
 * it to Libelle, Court or Affichage. Libelle asks the class services for the name, while the other
 * two first choose a format from the display state. TexteRessourcesDuCours joins the labels of a
 * whole course. Number 0 stands for no resource throughout and gives an empty text.
 */
#include "model/reference/LibellesRessources.h"

#include <map>
#include <memory>
#include <vector>

#include "model/courses/ServicesClasses.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TEtatLibellesParBase = TEtatsParBase<TEtatLibelles>;
// Only the address of this constant matters: it is the key under which the per-base states are
// found.
const char etatLibellesCle = 0;

// Indentation of kind 2 labels, added only when the caller asks for it and that kind is not the
// one shown in clear.
constexpr std::string_view libellesRetrait = "      ";

// The next shorter class-part format: 1 to 2, 2 to 0.
std::int32_t libellesFormatPlusCourt(std::int32_t format) { return format == 1 ? 2 : 0; }

}  // namespace

// The result is a reference to the base's own state, so a change made through it is seen by label
// objects built afterwards.
TEtatLibelles& EtatLibelles(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TEtatLibellesParBase::Obtenir(contexte, &etatLibellesCle, numeroBase);
}

TLibellesRessources::TLibellesRessources(IRessourcesClasses* classes, const TEtatLibelles& etat,
                                         IRessourcesRelations* relations, TNetBase* base)
    : Classes(classes), Etat(etat), Relations(relations), Base(base) {}

// The display state is copied at construction, so an existing object does not follow later changes
// to the base's state. With no base or no context, the state keeps its defaults and Relations
// stays null, which turns off the repeat counts in course texts.
TLibellesRessources::TLibellesRessources(TNetBase* base)
    : Classes(RessourcesClasses(base)), Relations(nullptr), Base(base) {
  if (base != nullptr && base->Contexte() != nullptr) {
    Etat = EtatLibelles(*base->Contexte(), base->GetNumero());
    Relations = ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources;
  }
}

std::uint32_t TLibellesRessources::Courant(std::uint8_t genre) const {
  return Classes != nullptr ? Classes->NumeroCourant(genre) : 0;
}

bool TLibellesRessources::Existe(std::uint8_t genre, std::uint32_t numero) const {
  return Classes != nullptr && numero != 0 && Classes->Existe(genre, numero);
}

// Each format concerns a single kind: formatProfesseur acts on kind 0 and formatPartie on kind 3.
// Kinds 5 and 6 have a text only when the extended form is asked for, and an unknown kind gives an
// empty one.
std::string TLibellesRessources::Libelle(std::uint8_t genre, std::uint32_t numero, std::int32_t formatProfesseur,
                                         std::int32_t formatPartie, bool etendu) const {
  if (Classes == nullptr || numero == 0) return {};
  switch (genre) {
    case 0: return Classes->Nom(0, numero, formatProfesseur);
    case 1:
    case 2:
    case 4: return Classes->Nom(genre, numero, 0);
    case 3: return Classes->Nom(3, numero, formatPartie);
    case 5:
    case 6: return etendu ? Classes->NomEtendu(genre, numero) : std::string();
    default: return {};
  }
}

std::string TLibellesRessources::Court(std::uint8_t genre, std::uint32_t numero, std::int32_t formatProfesseur,
                                       bool retrait) const {
  if (Etat.TypeAffichage == TEtatLibelles::TypeGroupesParNom && genre == 1) return Libelle(1, numero, 0, 2, false);
  // The kind shown in clear skips the special treatment below: kind 3 then uses format 2 instead
  // of the state's format, and kind 2 loses its indentation.
  if (genre == Etat.GenreEnClair || (genre != 2 && genre != 3)) return Libelle(genre, numero, formatProfesseur, 2, false);
  if (genre == 3) return Libelle(3, numero, formatProfesseur, Etat.FormatPartie, false);
  return std::string(retrait ? libellesRetrait : std::string_view()) + Libelle(2, numero, 0, 2, false);
}

std::string TLibellesRessources::Affichage(std::uint8_t genre, std::uint32_t numero, ICanevasTexte* canevas,
                                           std::int32_t largeur, std::string_view suffixe, bool retrait,
                                           std::int32_t formatProfesseur) const {
  std::string texte;
  // This case must come first: it is the one branch that leaves out the suffix.
  if (Etat.TypeAffichage == TEtatLibelles::TypeGroupesParNom && genre == 1) {
    texte = Libelle(1, numero, 0, 2, false);
  } else if (genre == Etat.GenreEnClair || (genre != 2 && genre != 3)) {
    texte = Libelle(genre, numero, formatProfesseur, 2, false).append(suffixe);
  } else if (genre == 3) {
    std::int32_t format = Etat.FormatPartie;
    texte = Libelle(3, numero, 0, format, false).append(suffixe);
    // The text is rebuilt with its suffix at each turn, so the measured width is that of the final
    // text. A text exactly as wide as the limit is still shortened. With a limit of 100, a format
    // 1 text of 120 moves to format 2, and if that measures 90 the loop stops there. Format 0 ends
    // the loop in any case, since nothing shorter exists.
    while (canevas != nullptr && format != 0 && canevas->LargeurTexte(texte) >= largeur) {
      format = libellesFormatPlusCourt(format);
      texte = Libelle(3, numero, 0, format, false).append(suffixe);
    }
  } else {
    texte = std::string(retrait ? libellesRetrait : std::string_view()) + Libelle(2, numero, 0, 2, false);
    texte.append(suffixe);
  }
  // The canvas has the last word for every kind, including a part whose shortest format is still
  // too wide. Without a canvas the width plays no role.
  return canevas != nullptr ? canevas->AjusterTexte(texte, largeur) : texte;
}

// No existence check is needed: Courant gives 0 when there is no current resource, and Libelle
// turns 0 into an empty text.
std::string TLibellesRessources::LibelleCourantDuGenre(std::uint8_t genre, std::int32_t formatProfesseur,
                                                       std::int32_t formatPartie) {
  return Libelle(genre, Courant(genre), formatProfesseur, formatPartie, false);
}

std::string TLibellesRessources::LibelleCourantDuGenreEtendu(std::uint8_t genre, std::int32_t formatProfesseur,
                                                             std::int32_t formatPartie) {
  return Libelle(genre, Courant(genre), formatProfesseur, formatPartie, true);
}

std::string TLibellesRessources::NomCourantDuGenre(std::uint8_t genre, std::int32_t formatProfesseur) {
  return LibelleCourantDuGenre(genre, formatProfesseur, 2);
}

std::string TLibellesRessources::LibelleRessource(std::uint8_t genre, std::uint32_t numero,
                                                  std::int32_t formatProfesseur, std::int32_t formatPartie) {
  // The number comes from the caller and may name nothing, so it is checked before a name is asked
  // for.
  return Existe(genre, numero) ? Libelle(genre, numero, formatProfesseur, formatPartie, false) : std::string();
}

std::string TLibellesRessources::LibelleRessourceEtendu(std::uint8_t genre, std::uint32_t numero,
                                                        std::int32_t formatProfesseur, std::int32_t formatPartie) {
  return Existe(genre, numero) ? Libelle(genre, numero, formatProfesseur, formatPartie, true) : std::string();
}

std::string TLibellesRessources::LibelleCourtCourantDuGenre(std::uint8_t genre, std::int32_t formatProfesseur,
                                                            bool retrait) {
  const std::uint32_t numero = Courant(genre);
  // Testing the number here matters for kind 2 with indentation: Court would otherwise return the
  // leading spaces in front of an empty name.
  return numero != 0 ? Court(genre, numero, formatProfesseur, retrait) : std::string();
}

std::string TLibellesRessources::LibelleCourtDuGenre(std::uint8_t genre, std::uint32_t numero,
                                                     std::int32_t formatProfesseur, bool retrait) {
  return Existe(genre, numero) ? Court(genre, numero, formatProfesseur, retrait) : std::string();
}

std::string TLibellesRessources::LibelleAffichageRessourceCourante(std::uint8_t genre, ICanevasTexte* canevas,
                                                                   std::int32_t largeur, std::string_view suffixe,
                                                                   bool retrait, std::int32_t formatProfesseur) {
  const std::uint32_t numero = Courant(genre);
  // Without this test, a missing resource could come out as a lone suffix or indentation instead
  // of an empty text.
  return numero != 0 ? Affichage(genre, numero, canevas, largeur, suffixe, retrait, formatProfesseur)
                     : std::string();
}

std::string TLibellesRessources::LibelleAffichageRessource(std::uint8_t genre, std::uint32_t numero,
                                                           ICanevasTexte* canevas, std::string_view suffixe,
                                                           bool retrait, std::int32_t formatProfesseur,
                                                           std::int32_t largeur) {
  return Existe(genre, numero) ? Affichage(genre, numero, canevas, largeur, suffixe, retrait, formatProfesseur)
                               : std::string();
}

// Appends to what texte and genres already hold, so the caller must initialise both. The separator
// is written only after existing text.
void TLibellesRessources::AjouterLibelleRessource(std::uint8_t genre, std::uint32_t numero, bool court,
                                                  const TypeDomaineHebdomadaire& semaines, std::uint32_t cours,
                                                  std::string& texte, std::uint8_t& genres) {
  // The limit of 8 keeps the shift within the eight bits of the set. Kinds 1 and 3 together give 2
  // + 8 = 10.
  if (genre < 8) genres = static_cast<std::uint8_t>(genres | (1u << genre));
  if (!texte.empty()) texte += ", ";
  if (court) {
    texte += Libelle(genre, numero, 0, 2, false);
  } else {
    // With no canvas the label is neither shortened nor adjusted, so a part keeps the state's
    // format here.
    std::string libelle = Affichage(genre, numero, nullptr, LargeurSansLimite, {}, false, 2);
    if (genre == 1) libelle = "[" + libelle + "]";
    if (genre == 3 && Etat.FormatPartie == 0) libelle = "<" + libelle + ">";
    texte += libelle;
  }
  // The course is searched for repeats only when the resource can be present more than once at a
  // time. A count of 3 adds " (3)", while a count of 1 adds nothing.
  if (Relations != nullptr && Base != nullptr && Relations->NombreSimultane(genre, numero) > 1) {
    const std::uint32_t fois =
        TRelationCoursRessource::CompterRessourceDansCours(Base, cours, genre, numero, false, semaines);
    if (fois > 1) texte += " (" + std::to_string(fois) + ")";
  }
}

// Labels come out by ascending kind, and within a kind in the order RessourcesParGenre delivered
// them. The set genres is only added to, never cleared, and with no base it is left as it was.
std::string TLibellesRessources::TexteRessourcesDuCours(std::uint32_t cours, bool court,
                                                        const TypeDomaineHebdomadaire& semaines,
                                                        std::uint8_t& genres) {
  std::string texte;
  if (Base == nullptr) return texte;
  std::vector<std::uint32_t> parGenre[NombreGenresRessources];
  TRelationCoursRessource::RessourcesParGenre(Base, cours, false, false, semaines, parGenre, false);
  for (std::uint8_t g = 0; g < NombreGenresRessources; ++g)
    for (const std::uint32_t numero : parGenre[g]) AjouterLibelleRessource(g, numero, court, semaines, cours, texte, genres);
  return texte;
}

}  // namespace brevanor
