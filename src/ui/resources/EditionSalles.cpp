/*
 * Carries out the edits made on the room list: values typed or chosen in a cell, changes to a
 * whole selection, deletion, and the freeing of rooms from their courses. An edit is checked
 * first, through TAccesSalles or the model order itself, and a refusal becomes a translated
 * notice. Selection changes and deletions drop the refused rooms, ask about the rest, run one
 * order on an array, then read the base again to see what really changed. Many orders take no room
 * number and act on the current record of the room table, so esCourante must come just before
 * them. The context supplies base, translation and display services.
 */
#include "ui/resources/EditionSalles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <map>
#include <set>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "core/services/Resultat.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/settings/ChaineComposee.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"
#include "ui/resources/courses/QuestionsActions.h"
#include "ui/resources/models/EditionProfesseursTextes.h"
#include "ui/resources/models/ListeSalles.h"

namespace brevanor {

IServicesEditionSalles& TContexteEditionSalles::Servir() {
  // One static default object stands in for a missing service, so callers can use the answer
  // without a null test. It is shared by every context that has no services of its own.
  static IServicesEditionSalles defaut;
  return Services != nullptr ? *Services : defaut;
}

// A translation function set on the context wins over the general lookup.
std::string TContexteEditionSalles::Traduire(std::string_view cle) const {
  return Traduction ? Traduction(cle) : TraduireOuCle(cle);
}

namespace {

// The resource kind handed to RelationsDeRessource in LibererSalles. It is unrelated to the
// reference kinds of esRaison, where 4 stands for class councils.
constexpr std::uint8_t esGenreSalle = 4;

// The key's translation formatted with the arguments; a translation that does not fit them
// reads as it stands.
std::string esTexte(const TContexteEditionSalles& k, std::string_view cle, std::initializer_list<TArgFormat> args) {
  const std::string modele = k.Traduire(cle);
  try {
    return Formater(modele, args);
  } catch (const EErreurFormat&) {
    // Only a format error is absorbed, so a bad translation costs its arguments but never the
    // notice itself.
    return modele;
  }
}

// Trims blanks at both ends, then cuts to the length given. Trimming comes first so that leading
// blanks do not use up the allowed characters; a text made only of blanks comes out empty.
std::string esSaisie(const std::string& texte, std::size_t longueur) {
  const auto blanc = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin && blanc(static_cast<unsigned char>(texte[debut]))) ++debut;
  while (fin > debut && blanc(static_cast<unsigned char>(texte[fin - 1]))) --fin;
  return platform::PremiersCaracteres(std::string_view(texte).substr(debut, fin - debut), longueur);
}

// A number of at most the digits given; an empty text is 0.
bool esNombre(const std::string& texte, std::size_t chiffres, std::uint32_t& valeur) {
  const std::string t = esSaisie(texte, 255);
  // The length test bounds the number before std::stoul reads it, so the conversion cannot
  // overflow with the 2 or 3 digits asked here. A sign, a decimal point or an inner blank is
  // refused, and valeur is then left untouched. With 3 digits, " 042 " gives 42 and "1000" is
  // refused.
  if (t.size() > chiffres || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  valeur = t.empty() ? 0 : static_cast<std::uint32_t>(std::stoul(t));
  return true;
}

void esAvis(const TContexteEditionSalles& k, const std::string& titre, const std::string& texte) {
  (void)k;
  TQuestionAction q;
  q.Titre = titre;
  q.Texte = texte;
  q.Avis = true;
  q.Toujours = true;
  MontrerAvisAction(q, true);
}

// Answers whether the user agreed. The question carries Toujours, and the confirmation preference
// is passed along for PoserQuestionAction to weigh.
bool esQuestion(const TContexteEditionSalles& k, const std::string& texte) {
  TQuestionAction q;
  q.Texte = texte;
  q.Demander = true;
  q.Toujours = true;
  return PoserQuestionAction(q, k.AfficherConfirmations);
}

// Moves the room table onto the room, which is how orders such as ModifierNomSalle know their
// target. Room 0, the creation row, is never a valid target. The position is shared state: any
// later move of the table undoes it, so call this right before the order that relies on it.
bool esCourante(TNetBase* base, std::uint32_t salle) {
  TNetGenre* t = TAccesSalles::Table(base);
  return t != nullptr && salle != 0 && t->AllerA(salle);
}

// The pending re-sort when the list is sorted on the column.
void esTriSi(std::uint8_t colonne) {
  // Only raises a flag; the list is not sorted here, so the edited row keeps its place for now.
  if (EtatTriSalles().CritereTri == colonne) EtatTriSalles().TriEnAttente = true;
}

// The end of an order: the room's change kept, or its failure shown.
bool esFin(TContexteEditionSalles& k, std::uint32_t salle, bool succes, TResultatParCode* r, std::uint8_t colonne,
           std::uint8_t actualiser = 0) {
  // The result object is released on both paths, so callers must not touch it after calling esFin.
  // They hand it over even when the order never ran, in which case it is still null.
  Liberer(r);
  if (!succes) {
    MontrerAvisAction(MessageEchecModificationSalle(k, salle), true);
    return false;
  }
  esTriSi(colonne);
  // The third argument is passed as 1 only by the change of the number of rooms; the other cell
  // edits leave it at 0.
  k.Servir().ActualiserAffichages(1, 0, actualiser, 0);
  return true;
}

// ---- Deletion

std::string esRaison(const TContexteEditionSalles& k, std::uint8_t genre) {
  // Kinds are bit numbers of the mask answered by TAccesSalles::Utilisations. Only courses (3) and
  // class councils (4) have a sentence; any other kind gives an empty text.
  if (genre == 3) return k.Traduire("WinAffSalleRefSalleParRelationCoursRessourceDeCours");
  if (genre == 4) return k.Traduire("WinAffSalleRefSalleParRelationCoursRessourceDeConseilDeClasse");
  return {};
}

using TCles = std::array<const char*, 3>;
// Refusal keys on two levels: the row is chosen by how many rooms were refused (one, several,
// all), and the three keys inside a row are for one, two or three kinds of reference. The
// arguments must suit the whole row: a name for Une, two counts for Plusieurs, nothing for Toutes.
struct TClesRefus {
  TCles Une, Plusieurs, Toutes;
};
const TClesRefus esClesSalles{
    {"WinAffSalleSuppressionImpossibleUneSalleUnReferencement_S",
     "WinAffSalleSuppressionImpossibleUneSalleDeuxReferencements_S",
     "WinAffSalleSuppressionImpossibleUneSalleTroisReferencements_S"},
    {"WinAffSalleSuppressionImpossiblePlusieursSallesUnReferencement_DD",
     "WinAffSalleSuppressionImpossiblePlusieursSallesDeuxReferencements_DD",
     "WinAffSalleSuppressionImpossiblePlusieursSallesTroisReferencements_DD"},
    {"WinAffSalleSuppressionImpossibleToutesLesSallesUnReferencement",
     "WinAffSalleSuppressionImpossibleToutesLesSallesDeuxReferencements",
     "WinAffSalleSuppressionImpossibleToutesLesSallesTroisReferencements"}};
// Same layout as the table for rooms, so esRefuser can work with either one.
const TClesRefus esClesGroupes{
    {"WinAffSalleSuppressionImpossibleUnGroupeDeSallesUnReferencement_S",
     "WinAffSalleSuppressionImpossibleUnGroupeDeSallesDeuxReferencements_S",
     "WinAffSalleSuppressionImpossibleUnGroupeDeSallesTroisReferencements_S"},
    {"WinAffSalleSuppressionImpossiblePlusieursGroupesDeSallesUnReferencement_DD",
     "WinAffSalleSuppressionImpossiblePlusieursGroupesDeSallesDeuxReferencements_DD",
     "WinAffSalleSuppressionImpossiblePlusieursGroupesDeSallesTroisReferencements_DD"},
    {"WinAffSalleSuppressionImpossibleTousLesGroupesDeSallesUnReferencement",
     "WinAffSalleSuppressionImpossibleTousLesGroupesDeSallesDeuxReferencements",
     "WinAffSalleSuppressionImpossibleTousLesGroupesDeSallesTroisReferencements"}};

// Takes the refused rooms out of the set (from the last to the first) and answers their
// refusal text.
std::string esRefuser(const TContexteEditionSalles& k, std::vector<std::uint32_t>& salles, std::uint32_t masque,
                      const TClesRefus& cles) {
  TNetBase* base = k.Base;
  std::uint32_t genres = 0, refusees = 0, derniere = 0;
  // Taken before the loop, because the vector shrinks as rooms are refused and the message needs
  // the original count.
  const std::size_t total = salles.size();
  // Walking backwards lets an element be erased without shifting those still to be visited.
  for (std::size_t i = salles.size(); i-- > 0;) {
    const std::uint32_t s = salles[i];
    // A room that no longer exists is dropped silently: it is not counted as refused and gives no
    // reason.
    if (!TAccesSalles::Existe(base, s)) {
      salles.erase(salles.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const std::uint32_t bits = TAccesSalles::Utilisations(base, s, masque);
    if (bits == 0) continue;
    // Reasons are merged over all refused rooms, so one message covers the set. If one room is
    // used by a course (bit 3) and another by a class council (bit 4), genres is 24 and two
    // reasons are listed, the course first.
    genres |= bits;
    ++refusees;
    derniere = s;
    salles.erase(salles.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (refusees == 0) return {};
  std::vector<std::string> raisons;
  for (std::uint8_t g = 0; g <= 11; ++g)
    if (genres & (1u << g)) raisons.push_back(esRaison(k, g));
  const auto composer = [&](const TCles& c, std::initializer_list<TArgFormat> args) {
    std::array<std::string, 3> modeles;
    // All three templates are formatted up front with the same arguments; ComposerChaine then
    // works from them and the list of reasons.
    for (std::size_t i = 0; i < 3; ++i) modeles[i] = esTexte(k, c[i], args);
    return ComposerChaine(modeles, raisons);
  };
  const std::string nom = TAccesSalles::GetNom(base, derniere);
  // A single refusal is tested first, so it names its room even when nothing else remains.
  // Otherwise, 2 refused out of 5 gives the counts 2 and 5, and 5 out of 5 gives the text for all.
  if (refusees == 1) return composer(cles.Une, {nom});
  if (!salles.empty()) return composer(cles.Plusieurs, {refusees, static_cast<std::uint32_t>(total)});
  return composer(cles.Toutes, {});
}

// Deletes the rooms by one order; the set keeps those the order did not delete.
void esSupprimer(TNetBase* base, std::vector<std::uint32_t>& salles) {
  if (salles.empty()) return;
  // The array only lends its pointer to the order and is freed by its holder at the end of the
  // function.
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t s : salles) tableau->Ajouter(s);
  TResultatParCode* r = nullptr;
  (void)SupprimerTableauDeSalles(base, tableau.get(), &r);
  Liberer(r);
  // The order's own answer is ignored: what still exists in the base is what was not deleted.
  // Callers rely on this to report and reselect the leftovers.
  std::erase_if(salles, [&](std::uint32_t s) { return !TAccesSalles::Existe(base, s); });
}

}  // namespace

std::string TexteRefusCapaciteSalle(const TContexteEditionSalles& k, const std::string& nom, std::uint32_t code,
                                    std::uint32_t valeur) {
  // Codes 2 and 3 are the refusals that have a text; any other code gives an empty string, which
  // esModifierSelection replaces with a general message.
  if (code == 2) return esTexte(k, "WinAffSalleCapaciteSalleFonctionGroupe_SD", {nom, valeur});
  if (code == 3) return esTexte(k, "WinAffSalleCapaciteSalleFonctionFils_SD", {nom, valeur});
  return {};
}

std::string TexteRefusNombreSalles(const TContexteEditionSalles& k, const std::string& nom, std::uint32_t code,
                                   std::uint32_t nombre, const std::string& texte) {
  // The number shown is the bound answered by the check, not the number typed. Codes 6 and 11 take
  // no argument, and 7 and 12 share one text.
  switch (code) {
    case 2: return esTexte(k, "WinAffSalleModificationImpossibleSalleDansSousGroupe_S", {nom});
    case 6: return esTexte(k, "WinAffSalleModificationImpossibleSalleEffacee", {});
    case 7: case 12: return esTexte(k, "WinAffSalleModificationImpossibleNombreSallesTropPetit_SD", {nom, nombre});
    case 8: return esTexte(k, "WinAffSalleModificationImpossibleNombreSallesTropPetitPourSalles_SD", {nom, nombre});
    case 9: return esTexte(k, "WinAffSalleModificationImpossibleSalleSimpleAvecSallesAttachees_SD", {nom, nombre});
    case 10: return esTexte(k, "WinAffSalleModificationImpossibleNombreSallesTropGrand_SD", {nom, nombre});
    case 11: return esTexte(k, "WinAffSalleModificationImpossibleNombreSallesNul", {});
    case 13: {
      // The wording depends on the current record of the room table, not on the name received. The
      // caller must therefore have made the refused room current before asking for this text.
      const bool simple = TAccesSalles::EstSimple(k.Base, TAccesSalles::Courante(k.Base));
      return esTexte(k, simple ? "WinAffSalleModificationImpossibleNombreSallesTropGrandPourLeGroupePere_SDS"
                               : "WinAffSalleModificationImpossibleGroupeNombreSallesTropGrandPourLeGroupePere_SDS",
                     {nom, nombre, texte});
    }
    default: return {};
  }
}

TQuestionAction MessageEchecModificationSalle(const TContexteEditionSalles& k, std::uint32_t salle) {
  TQuestionAction q;
  q.Avis = true;
  q.Toujours = true;
  // The name is read only if the room still exists; a room deleted in the meantime gets a text
  // without a name.
  q.Texte = TAccesSalles::Existe(k.Base, salle)
                ? esTexte(k, "WinAffSalleEchecModificationSalleCourante_S", {TAccesSalles::GetNom(k.Base, salle)})
                : k.Traduire("WinAffSalleEchecModificationSalleEffacee");
  return q;
}

bool SaisirNomSalle(TContexteEditionSalles& k, std::uint32_t salle, const std::string& texte) {
  const std::string nom = esSaisie(texte, LongueurNomSalle);
  TResultatParCode* r = nullptr;
  bool fait = false;
  // Room 0 stands for the creation row. An empty name is turned down there before any order runs,
  // whereas for an existing room the name goes to the order as it is.
  if (salle == 0) {
    fait = !nom.empty() && CreerSalle(k.Base, nom, &r);
    if (fait) {
      // CreerSalle leaves the new room as the current record, which is the only way its number is
      // learnt here. Read it before anything else moves the table.
      const std::uint32_t nouvelle = TAccesSalles::Courante(k.Base);
      SetExtraitSalle(k.Base, nouvelle, true);
      if (k.Contenu != nullptr) {
        // When list contents are attached, the new row is inserted and sorted at once by the
        // current criterion, unlike a rename, which only leaves a re-sort pending.
        k.Contenu->Contenu.MarquerLignesAjoutees();
        k.Contenu->Genre.AjouterLigneSalle(k.Contenu->Contenu, nouvelle, nullptr, true);
        TrierContenuSalles(*k.Contenu, EtatTriSalles().CritereTri);
      }
      k.Servir().ActualiserListe();
    }
  } else if (esCourante(k.Base, salle)) {
    fait = ModifierNomSalle(k.Base, nom, &r);
    if (fait) {
      esTriSi(ColSalleNom);
      k.Servir().ActualiserAffichages(1, 0, 0, 0);
    }
  }
  Liberer(r);
  // Every failure ends in the same beep and notice, including an empty name on the creation row
  // and a room that could not be made current.
  if (!fait) {
    k.Servir().Bip();
    esAvis(k, {}, k.Traduire("FicRessoNomDejaDansListe"));
  }
  return fait;
}

bool SaisirCapaciteSalle(TContexteEditionSalles& k, std::uint32_t salle, const std::string& texte) {
  std::uint32_t valeur = 0;
  // Three digits allow 0 to 999, and an empty cell counts as 0. A text that is not a number is
  // refused without a notice.
  if (salle == 0 || !esNombre(texte, 3, valeur)) return false;
  std::uint32_t enCause = 0;
  // Code 1 is the acceptance. With a refusal, enCause receives the capacity that stands in the
  // way, which the notice quotes.
  const std::uint32_t code = TAccesSalles::VerifierCapacite(k.Base, salle, valeur, enCause);
  if (code != 1) {
    esAvis(k, k.Traduire("WinAffSalleModificationImpossible"),
           TexteRefusCapaciteSalle(k, TAccesSalles::GetNom(k.Base, salle), code, enCause));
    return false;
  }
  TResultatParCode* r = nullptr;
  // The order takes no room number, hence the positioning in the same condition: if the room
  // cannot be reached the order is skipped and esFin reports the failure.
  const bool ok = esCourante(k.Base, salle) && ModifierCapaciteSalle(k.Base, valeur, &r);
  return esFin(k, salle, ok, r, ColSalleEff);
}

bool NombreSallesEditable(TNetBase* base, std::uint32_t salle) {
  // A simple room inside a group, nested or not, cannot have its number edited, nor can a room
  // that does not exist.
  const std::uint8_t g = TAccesSalles::GetGenreSalle(base, salle);
  return g != GS_Inexistante && g != GS_SimpleDansGroupe && g != GS_SimpleDansGroupeImbrique;
}

bool SaisirNombreSalles(TContexteEditionSalles& k, std::uint32_t salle, const std::string& texte) {
  std::uint32_t valeur = 0;
  if (salle == 0 || !NombreSallesEditable(k.Base, salle) || !esNombre(texte, 2, valeur)) return false;
  std::uint32_t borne = 0;
  std::string detail;
  // Needed before the check as well as before the order, since the text for code 13 reads the
  // current room.
  if (!esCourante(k.Base, salle)) return false;
  const std::uint32_t code = TAccesSalles::VerifierNombreDOccurences(k.Base, salle, valeur, borne, detail);
  // The codes that block the change, all of which have a text in TexteRefusNombreSalles. Any other
  // code lets the order run, and the order can still fail. Keep this list in step with the one in
  // ModifierNombreSallesSelectionSalles.
  static constexpr std::array<std::uint32_t, 9> refuses{2, 6, 7, 8, 9, 10, 11, 12, 13};
  if (code <= 15 && std::find(refuses.begin(), refuses.end(), code) != refuses.end()) {
    esAvis(k, k.Traduire("WinAffSalleModificationImpossible"),
           TexteRefusNombreSalles(k, TAccesSalles::GetNom(k.Base, salle), code, borne, detail));
    return false;
  }
  TResultatParCode* r = nullptr;
  const bool ok = esCourante(k.Base, salle) && ModifierNombreDOccurencesSalle(k.Base, valeur, &r);
  // Caches are refreshed before esFin, because esFin redraws the displays.
  if (ok) k.Servir().RafraichirCachesSalles();
  return esFin(k, salle, ok, r, ColSalleNb, 1);
}

bool SaisirInfosSalle(TContexteEditionSalles& k, std::uint32_t salle, const std::string& texte) {
  if (salle == 0) return false;
  TResultatParCode* r = nullptr;
  const bool ok = esCourante(k.Base, salle) && ModifierInfosSalle(k.Base, esSaisie(texte, LongueurInfosSalle), &r);
  return esFin(k, salle, ok, r, ColSalleInfos);
}

bool ChoisirSiteSalle(TContexteEditionSalles& k, std::uint32_t salle, bool ligneMembre) {
  std::uint32_t site = 0;
  // The tests run from left to right, so the chooser opens only for a real room on its own row,
  // and cancelling it changes nothing.
  if (salle == 0 || ligneMembre || !k.Servir().ChoisirSite(salle, site)) return false;
  TResultatParCode* r = nullptr;
  // This order is given the room number, so no positioning is needed.
  const bool ok = ModifierSiteSalleNumero(k.Base, salle, site, &r);
  return esFin(k, salle, ok, r, ColSalleSite);
}

bool ContinuerSaisieSalle(bool ancienneValeurVide, std::uint32_t etatSortie) {
  // Entry moves on only if the cell was empty before and the exit state lacks the
  // SortieCelluleEditeur bit; correcting an existing value never continues.
  return ancienneValeurVide && (etatSortie & SortieCelluleEditeur) == 0;
}

void ReselectionnerEchecsSalles(TContexteEditionSalles& k, const std::vector<std::uint32_t>& salles) {
  // An empty list means that no room failed, and a refresh is all that is needed. Otherwise the
  // failed rooms become the selection, so the user sees which ones the notice is about.
  if (salles.empty()) {
    k.Servir().ActualiserAffichages(1, 0, 0, 0);
    return;
  }
  k.Servir().SelectionnerSalles(salles);
  if (salles.size() == 1)
    MontrerAvisAction(MessageEchecModificationSalle(k, salles.front()), true);
  else
    esAvis(k, {}, esTexte(k, "WinAffSalleEchecModificationTableauDeSalles_D", {static_cast<std::uint32_t>(salles.size())}));
}

// Orders a selection so that a group and its members are tested in a workable sequence by
// esModifierSelection, which reads the list from its end. When a member's capacity rises, the
// member is tested before its group; when it does not, the group is tested first. Rooms unrelated
// to each other are simply reversed here and read back in their original order.
std::vector<std::uint32_t> OrdonnerPourCapacite(TNetBase* base, const std::vector<std::uint32_t>& salles,
                                                std::uint32_t capacite) {
  std::vector<std::uint32_t> copie = salles;
  const auto position = [&](std::uint32_t s) {
    // Answers the size of the list for a room outside the selection, which the loop below uses to
    // skip groups that were not selected.
    return static_cast<std::size_t>(std::find(copie.begin(), copie.end(), s) - copie.begin());
  };
  for (std::uint32_t s : salles) {
    if (!TAccesSalles::Existe(base, s)) continue;
    std::size_t p = position(s);
    const std::uint32_t actuelle = TAccesSalles::GetCapacite(base, s);
    // A current capacity of 0 never counts as a rise, whatever the new value.
    const bool hausse = actuelle != 0 && actuelle < capacite;
    for (std::uint32_t groupe : TRelationSalles::GroupesAscendants(base, s, false)) {
      const std::size_t g = position(groupe);
      // Moves only when the pair is in the wrong order. Rising from 20 to 30, group G before
      // member M becomes M, G; falling from 40 to 30, M before G becomes G, M. Both work with an
      // insertion at g, because erasing p first shifts the group down by one in the second case.
      if (g >= copie.size() || !((hausse && g < p) || (!hausse && p < g))) continue;
      copie.erase(copie.begin() + static_cast<std::ptrdiff_t>(p));
      copie.insert(copie.begin() + static_cast<std::ptrdiff_t>(g), s);
      // The room now sits at g, and the next ascending group must be compared with that new place.
      p = g;
    }
  }
  // Cancels out the backward walk of esModifierSelection. The order on the base receives the rooms
  // in this reversed sequence.
  std::reverse(copie.begin(), copie.end());
  return copie;
}

namespace {

// What differs between the capacity and the number changes of a set.
struct TModificationSalles {
  // The test of a room: its code, 0 when accepted, with the answered value and text.
  std::function<std::uint32_t(std::uint32_t salle, std::uint32_t& valeur, std::string& texte)> Tester;
  // The text of one refused room; of several refused of one kind (empty: none).
  std::function<std::string(std::uint32_t salle, std::uint32_t code, std::uint32_t valeur, const std::string& texte)>
      TexteUn;
  // Used only when every room was refused, with one and the same code.
  std::function<std::string(std::uint32_t code)> TexteGenre;
  std::array<const char*, 4> Confirmations;  // a group, a room, the others, several
  std::function<bool(TArrayOfNumero*, TResultatParCode**)> Ordre;
  // Judged on the base after the order has run, so a room that already had the value counts as
  // changed.
  std::function<bool(std::uint32_t salle)> Change;  // the room has the new value
};

// Common path of the capacity and number changes: test each room, explain the refusals, ask, run
// one order, then sort successes from failures. The list is taken by value because refused rooms
// are removed from it. Answers true once the order has run, even if some rooms failed, and false
// for an empty list, a full refusal or a cancelled question.
bool esModifierSelection(TContexteEditionSalles& k, std::vector<std::uint32_t> salles, const TModificationSalles& m) {
  struct TRefus {
    std::uint32_t Salle, Code, Valeur;
    std::string Texte;
  };
  std::vector<TRefus> refus;
  std::uint32_t genres = 0;
  for (std::size_t i = salles.size(); i-- > 0;) {
    std::uint32_t valeur = 0;
    std::string texte;
    const std::uint32_t code = m.Tester(salles[i], valeur, texte);
    if (code == 0) continue;
    refus.push_back({salles[i], code, valeur, texte});
    // One bit per code, so counting the bits tells whether all refusals are of the same kind.
    // Codes 7 and 7 give one bit, 7 and 10 give two.
    genres |= 1u << (code & 15);
    salles.erase(salles.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::string texte;
  // One refusal gets its detailed text. Several with nothing left get the text of their common
  // kind, or a general one for mixed kinds. Several with rooms still to change, or a kind without
  // a text, fall through to the plain count below.
  if (refus.size() == 1) {
    texte = m.TexteUn(refus[0].Salle, refus[0].Code, refus[0].Valeur, refus[0].Texte);
  } else if (refus.size() > 1 && salles.empty()) {
    if (std::popcount(genres) == 1) texte = m.TexteGenre(refus[0].Code);
    else texte = k.Traduire("WinAffSalleModificationImpossibleAucun");
  }
  if (!refus.empty() && texte.empty())
    texte = esTexte(k, "WinAffSalleEchecModificationMultiple_D", {static_cast<std::uint32_t>(refus.size())});
  if (salles.empty()) {
    if (!refus.empty()) esAvis(k, k.Traduire("WinAffSalleModificationImpossible"), texte);
    return false;
  }
  std::string question = refus.empty() ? std::string() : texte + "\n";
  if (salles.size() == 1) {
    // A single remaining room is named, even after refusals; index 0 words it as a group and index
    // 1 as a room.
    const bool groupe = TRelationSalles::EstGroupeOuAMembres(k.Base, salles.front());
    question += esTexte(k, m.Confirmations[groupe ? 0 : 1], {TAccesSalles::GetNom(k.Base, salles.front())});
  } else {
    question += esTexte(k, m.Confirmations[refus.empty() ? 3 : 2], {static_cast<std::uint32_t>(salles.size())});
  }
  // A refusal forces the question even if confirmations are switched off, since the change will no
  // longer cover what was selected. Without refusals, a single room is changed without asking.
  if (!refus.empty() || (k.AfficherConfirmations && salles.size() > 1)) {
    TQuestionAction q;
    q.Texte = question;
    q.Demander = true;
    q.Toujours = true;
    if (!PoserQuestionAction(q, k.AfficherConfirmations)) return false;
  }
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t s : salles) tableau->Ajouter(s);
  TResultatParCode* r = nullptr;
  (void)m.Ordre(tableau.get(), &r);
  Liberer(r);
  std::vector<std::uint32_t> echecs;
  // The order's answer is not used; each room is checked on its own, so a partial success is
  // reported room by room.
  for (std::uint32_t s : salles) (m.Change(s) ? k.Servir().SalleModifiee(s) : echecs.push_back(s));
  ReselectionnerEchecsSalles(k, echecs);
  return true;
}

}  // namespace

bool ModifierCapaciteSelectionSalles(TContexteEditionSalles& k, const std::vector<std::uint32_t>& salles,
                                     std::uint32_t capacite) {
  // Capacities granted so far in this run, passed to each check so that a group and its members
  // can be judged together. This is why the test sequence from OrdonnerPourCapacite matters. The
  // lambdas hold it by reference, so the modification object must not outlive this function.
  std::map<std::uint32_t, std::uint32_t> accordees;
  TModificationSalles m;
  m.Tester = [&](std::uint32_t s, std::uint32_t& valeur, std::string&) -> std::uint32_t {
    const std::uint32_t code = TAccesSalles::VerifierCapacite(k.Base, s, capacite, valeur, &accordees);
    return code == 2 || code == 3 ? code : 0;
  };
  m.TexteUn = [&](std::uint32_t s, std::uint32_t code, std::uint32_t valeur, const std::string&) {
    return TexteRefusCapaciteSalle(k, TAccesSalles::GetNom(k.Base, s), code, valeur);
  };
  m.TexteGenre = [&](std::uint32_t code) {
    return k.Traduire(code == 2 ? "WinAffSalleCapaciteSalleFonctionGroupe" : "WinAffSalleCapaciteSalleFonctionFils");
  };
  m.Confirmations = {"WinAffSalleConfirmationModificationCapaciteSalleUnGroupeDeSalles_S",
                     "WinAffSalleConfirmationModificationCapaciteSalleUneSalle_S",
                     "WinAffSalleConfirmationModificationCapaciteAutresSalles_D",
                     "WinAffSalleConfirmationModificationCapacitePlusieursSalles_D"};
  m.Ordre = [&](TArrayOfNumero* t, TResultatParCode** r) { return ModifierCapaciteTableauSalles(k.Base, t, capacite, r); };
  m.Change = [&](std::uint32_t s) { return TAccesSalles::GetCapacite(k.Base, s) == capacite; };
  return esModifierSelection(k, OrdonnerPourCapacite(k.Base, salles, capacite), m);
}

bool ModifierNombreSallesSelectionSalles(TContexteEditionSalles& k, const std::vector<std::uint32_t>& salles,
                                         std::uint32_t nombre) {
  TModificationSalles m;
  m.Tester = [&](std::uint32_t s, std::uint32_t& valeur, std::string& texte) -> std::uint32_t {
    // A room that cannot be reached is given code 6, whose text says that it was deleted.
    if (!esCourante(k.Base, s)) return 6;
    const std::uint32_t code = TAccesSalles::VerifierNombreDOccurences(k.Base, s, nombre, valeur, texte);
    static constexpr std::array<std::uint32_t, 9> refuses{2, 6, 7, 8, 9, 10, 11, 12, 13};
    return std::find(refuses.begin(), refuses.end(), code) != refuses.end() ? code : 0;
  };
  m.TexteUn = [&](std::uint32_t s, std::uint32_t code, std::uint32_t valeur, const std::string& texte) {
    (void)esCourante(k.Base, s);
    // The tests have since moved the table to other rooms, so the refused one is made current
    // again just above: the text for code 13 depends on it.
    return TexteRefusNombreSalles(k, TAccesSalles::GetNom(k.Base, s), code, valeur, texte);
  };
  m.TexteGenre = [&](std::uint32_t code) -> std::string {
    switch (code) {
      case 13: return k.Traduire("WinAffSalleModificationImpossibleGroupeNombreSallesTropGrandPourLeGroupePere");
      case 8: return k.Traduire("WinAffSalleModificationImpossibleNombreSallesTropPetitPourSalles");
      case 7: return k.Traduire("WinAffSalleModificationImpossibleNombreSallesTropPetit");
      case 11: return k.Traduire("WinAffSalleModificationImpossibleNombreSallesNul");
      // The only kind whose text quotes a number, the fixed maximum, as no single bound applies to
      // several rooms.
      case 10: return esTexte(k, "WinAffSalleModificationImpossibleNombreSallesTropGrand_D", {NombreDOccurencesMaxSalle});
      default: return {};
    }
  };
  m.Confirmations = {"WinAffSalleConfirmationModificationNombreSallesUnGroupeDeSalles_S",
                     "WinAffSalleConfirmationModificationNombreSallesUneSalle_S",
                     "WinAffSalleConfirmationModificationNombreSallesAutresSalles_D",
                     "WinAffSalleConfirmationModificationNombreSallesPlusieursSalles_D"};
  m.Ordre = [&](TArrayOfNumero* t, TResultatParCode** r) {
    return ModifierNombreDOccurencesTableauSalles(k.Base, t, nombre, r);
  };
  m.Change = [&](std::uint32_t s) { return TAccesSalles::GetNombreDOccurences(k.Base, s) == nombre; };
  const bool fait = esModifierSelection(k, salles, m);
  // Skipped when the order did not run, since nothing can have changed.
  if (fait) k.Servir().RafraichirCachesSalles();
  return fait;
}

// Deletes the rooms and groups selected in the list. Both sets go through the same refusal,
// question and order, but keep separate messages. True means that the order was confirmed and run,
// not that everything was deleted.
bool SupprimerSelectionSalles(TContexteEditionSalles& k) {
  TNetBase* base = k.Base;
  std::vector<std::uint32_t> salles, groupes;
  for (std::uint32_t s : k.Servir().SelectionListeSalles())
    (TRelationSalles::EstGroupeOuAMembres(base, s) ? groupes : salles).push_back(s);
  // For plain rooms, class councils count as a reference only when the services say so; for groups
  // they always count.
  const std::uint32_t masqueSalles = US_Vide | US_Cours | (k.Servir().ConseilsDeClasse() ? std::uint32_t{US_Conseils} : 0u);
  const std::string refusSalles = esRefuser(k, salles, masqueSalles, esClesSalles);
  const std::string refusGroupes = esRefuser(k, groupes, US_Vide | US_Cours | US_Conseils, esClesGroupes);
  std::string texte = refusSalles;
  if (!refusGroupes.empty()) texte += (texte.empty() ? "" : "\n") + refusGroupes;
  // Counted after the refusals, so these are the numbers still to be deleted, and they choose the
  // wording of the question.
  const std::size_t a = salles.size(), g = groupes.size();
  if (a + g == 0) {
    if (!texte.empty()) esAvis(k, k.Traduire("WinAffProfesseurSuppressionImpossible"), texte);
    return false;
  }
  if (!texte.empty()) texte += "\n";
  const bool refus = !refusSalles.empty() || !refusGroupes.empty();
  // After a refusal the question is the one for the others, whatever their count.
  if (a + g == 1 && !refus) {
    const std::uint32_t seule = a == 1 ? salles.front() : groupes.front();
    texte += esTexte(k, a == 1 ? "WinAffSalleConfirmationSuppressionUneSalle_S"
                               : "WinAffSalleConfirmationSuppressionUnGroupeDeSalles_S",
                     {TAccesSalles::GetNom(base, seule)});
  } else if (a == 0) {
    texte += esTexte(k, refus ? "WinAffSalleConfirmationSuppressionAutresGroupesDeSalles_D"
                              : "WinAffSalleConfirmationSuppressionPlusieursGroupesDeSalles_D",
                     {static_cast<std::uint32_t>(g)});
  } else if (g == 0) {
    texte += esTexte(k, refus ? "WinAffSalleConfirmationSuppressionAutresSalles_D"
                              : "WinAffSalleConfirmationSuppressionPlusieursSalles_D",
                     {static_cast<std::uint32_t>(a)});
  } else {
    texte += esTexte(k, refus ? "WinAffSalleConfirmationSuppressionAutresSallesEtGroupesDeSalles_D"
                              : "WinAffSalleConfirmationSuppressionPlusieursSallesEtGroupesDeSalles_D",
                     {static_cast<std::uint32_t>(a + g)});
  }
  if (!esQuestion(k, texte)) return false;

  esSupprimer(base, salles);
  // Members must be gathered before the groups disappear, because the relations that link them are
  // read from the groups.
  std::set<std::uint32_t> anciensMembres;
  for (std::uint32_t groupe : groupes)
    for (std::uint32_t m : TRelationSalles::SallesMembres(base, groupe, MS_Simples | MS_Groupes | MS_Descendre))
      anciensMembres.insert(m);
  // A selected group may itself be a member of another selected one, and it is about to be
  // deleted, so it must not be marked afterwards.
  for (std::uint32_t groupe : groupes) anciensMembres.erase(groupe);
  esSupprimer(base, groupes);
  // The vector now holds only the groups that survived. Say 10 contains 5 and 11, and 11 contains
  // 6: the set is 5 and 6 once 10 and 11 are taken out, and if 11 survives, 6 leaves it too and
  // only 5 is marked.
  for (std::uint32_t groupe : groupes)  // the groups kept keep their members
    for (std::uint32_t m : TRelationSalles::SallesMembres(base, groupe, MS_Simples | MS_Groupes | MS_Descendre))
      anciensMembres.erase(m);
  // Members released from a deleted group are marked extracted, as a newly created room is.
  for (std::uint32_t m : anciensMembres) SetExtraitSalle(base, m, true);

  // Whatever is left in the two sets resisted deletion; it becomes the selection and is reported
  // by name or by count.
  const std::size_t ra = salles.size(), rg = groupes.size();
  if (ra + rg > 0) {
    std::vector<std::uint32_t> restes = salles;
    restes.insert(restes.end(), groupes.begin(), groupes.end());
    k.Servir().SelectionnerSalles(restes);
    std::string erreur;
    if (ra + rg == 1)
      erreur = esTexte(k, ra == 1 ? "WinAffSalleErreurSuppressionUneSalle_S" : "WinAffSalleErreurSuppressionUnGroupeDeSalles_S",
                       {TAccesSalles::GetNom(base, restes.front())});
    else if (ra == 0)
      erreur = esTexte(k, "WinAffSalleErreurSuppressionPlusieursGroupesDeSalles_D", {static_cast<std::uint32_t>(rg)});
    else if (rg == 0)
      erreur = esTexte(k, "WinAffSalleErreurSuppressionPlusieursSalles_D", {static_cast<std::uint32_t>(ra)});
    else
      erreur = esTexte(k, "WinAffSalleErreurSuppressionPlusieursSallesEtGroupesDeSalles_D",
                       {static_cast<std::uint32_t>(ra + rg)});
    esAvis(k, {}, erreur);
  }
  k.Servir().ActualiserAffichages(1, 1, 0, 0);
  k.Servir().ActualiserListe();
  return true;
}

// Empties the weekly domain of every course relation of the selected rooms, all in one
// transaction: either all of them are freed or none. Needs a TNetBaseZoK base and a timetable, and
// gives up before asking if either is absent.
bool LibererSalles(TContexteEditionSalles& k) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(k.Base);
  if (zok == nullptr || k.EmploiDuTemps == nullptr) return false;
  if (!esQuestion(k, k.Traduire("WinRessoVoulezVousLibererSalles"))) return false;
  const std::vector<std::uint32_t> salles = k.Servir().SallesSelectionnees();
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  for (std::uint32_t salle : salles) {
    if (!TAccesSalles::Existe(k.Base, salle)) continue;
    for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(k.Base, esGenreSalle, salle)) {
      // An answer of 0 is the success. At the first other value the whole transaction is
      // cancelled, including rooms already treated, and the notice names the room that blocked it.
      if (SetDomaineRelationCoursRessource(*k.EmploiDuTemps, relation, TypeDomaineHebdomadaire{}, {}) == 0) continue;
      transaction.Annuler();
      MontrerAvisAction(MessageEchecModificationSalle(k, salle), true);
      k.Servir().ActualiserListe();
      return false;
    }
  }
  // A non-null answer is an error that this function must release.
  if (TErreur* erreur = transaction.Valider()) {
    Liberer(erreur);
    return false;
  }
  // Rooms are announced as changed only after the commit, so that nothing displayed reflects a
  // change that could still be undone.
  for (std::uint32_t salle : salles) k.Servir().SalleModifiee(salle);
  k.Servir().SignalerModification();
  k.Servir().ActualiserListe();
  return true;
}

}  // namespace brevanor
