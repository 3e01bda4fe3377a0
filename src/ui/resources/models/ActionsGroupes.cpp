/*
 * Applies the changes a user makes from the group list: cell edits, deletion, removal of the group
 * name, extraction and filling. A cell edit first resolves its row to a group number, where 0
 * means refused, then sends an order on that group, asks for a new sort if the sorted column was
 * touched, and refreshes the displays. The sort request stays pending in the shared list settings
 * until ActualiserListeGroupesApresModification consumes it. Deletion passes one record through
 * three steps whose order matters: split the marked rows, drop the groups that cannot go, then
 * build the question from what is left.
 */
#include "ui/resources/models/ActionsGroupes.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Contrats.h"
#include "model/reference/classparts/Groupes.h"
#include "model/settings/ChaineComposee.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "platform/Texte.h"
#include "ui/resources/models/EditionProfesseursTextes.h"
#include "ui/resources/models/ReglagesListes.h"
#include "ui/resources/models/TriListes.h"

namespace brevanor {

namespace {

// The kinds of reference looked for before a deletion; a group with either one is taken out of the
// batch.
constexpr std::uint32_t agMasqueReferences = UtilisationGroupeVide | UtilisationGroupeCours;
// The contract choice list is painted and read back through this same index; with two different
// ones, the contract stored would not be the one shown on the row.
constexpr std::int32_t agIndexContrats = 3;

// A model text that does not fit its arguments is returned unformatted, so a bad translation does
// not interrupt the command in progress.
std::string agFormater(const std::string& modele, std::initializer_list<TArgFormat> arguments) {
  try {
    return Formater(modele, arguments);
  } catch (const EErreurFormat&) {
    return modele;
  }
}

// Strips spaces and tabs at both ends: " 3A " gives "3A", and a text of blanks alone gives an
// empty string.
std::string agRogner(const std::string& texte) {
  const std::size_t debut = texte.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(" \t") + 1 - debut);
}

TTraductionAction agTraduction(TContexteActionsGroupes& k) {
  TContexteModificationsListes* m = k.Modifications;
  // The pointer is captured rather than k, so the returned function depends on the Modifications
  // object staying alive.
  return [m](std::string_view cle) { return m->Traduire(cle); };
}

TNetBase* agBase(TContexteActionsGroupes& k) { return k.Modifications->Base; }
TReglagesListes& agReglages(TContexteActionsGroupes& k) { return k.Groupes->Reglages; }
TContenuListeGroupes& agContenu(TContexteActionsGroupes& k) { return k.Groupes->ContenuListeGroupes; }
// A criterion of 0 means that no column has been chosen yet and counts as the name column.
std::uint8_t agCritere(TContexteActionsGroupes& k) {
  const std::uint8_t c = agReglages(k).CritereTriGroupes;
  return c != 0 ? c : ColonneTriNomGroupes;
}
void agDemanderTri(TContexteActionsGroupes& k, bool trie) {
  // The flag is set here but not cleared, so a request left by an earlier edit survives an edit of
  // a column that is not sorted.
  if (trie) agReglages(k).ReTriGroupesAFaire = 1;
}
// The group list sorted again on the current column under the waiting window, then redrawn.
void agTrier(TContexteActionsGroupes& k) {
  // The resolved criterion is written back first, because the sort below receives the settings and
  // not the column.
  agReglages(k).CritereTriGroupes = agCritere(k);
  if (k.Tris != nullptr && k.Tris->Trieurs.TrierGroupes)
    TrierListeGroupes(*k.Tris, agReglages(k), 0, true, false);
  else
    k.Groupes->ChangerCritereTriGroupes(agCritere(k));
}

// The group of a row that can be edited: a group row, in the period, on a base that can be
// changed; 0 otherwise.
std::uint32_t agGroupeEditable(TContexteActionsGroupes& k, std::uint32_t element) {
  // Element 0 is the creation line and a nonzero relation marks a component row; neither stands
  // for a group that can be edited.
  if (ConsultationSeuleListes(*k.Modifications) || element == 0 || RelationDElement(element) != 0) return 0;
  const TContenuListeGroupes& c = agContenu(k);
  if (!c.Contenu.Contient(element) || !c.Genre.DansPeriode(element)) return 0;
  // The table is checked last, for a row still listed after its group has gone.
  return TAccesGroupes::Existe(agBase(k), GroupeDElement(element)) ? GroupeDElement(element) : 0;
}

// A unit order of the group table on the group.
bool agOrdreGroupe(TNetBase* base, std::uint32_t groupe, const char* ordre, const TParametreOrdre& p) {
  TNetGenre* table = TAccesGroupes::Table(base);
  if (table == nullptr) return false;
  const TParametreOrdre valeurs[] = {p};
  return ProcedureClasseParNumero(table, groupe, nullptr, [&](TResultatParCode** r) {
    return ExecuterProcedureClasse(table, ordre, valeurs, r, 0);
  });
}

// The contract at a position of the contract table's third index (0: none).
std::uint32_t agContratALaPosition(TNetBase* base, std::int32_t position) {
  TNetGenre* t = TContrat::Table(base);
  // Positions count from 1; the test comes before the cast, which would turn a negative position
  // into a huge one.
  if (t == nullptr || t->Curseur() == nullptr || position < 1) return 0;
  return TypeQo::ArticleALaPosition(t->Curseur(), static_cast<std::uint32_t>(position), agIndexContrats);
}

// The groups the current display's selected elements of the group display resolve to.
std::set<std::uint32_t> agGroupesSelectionnes(TContexteActionsGroupes& k) {
  std::set<std::uint32_t> groupes;
  for (const std::uint32_t e : k.Modifications->Servir().ElementsSelectionnes(genreaffichage::Groupes)) {
    std::uint32_t n = 0, n2 = 0;
    std::uint8_t g = 0, g2 = 0;
    // Elements that resolve to something other than a group are left out, and the set keeps one
    // entry when several elements lead to the same group.
    if (RessourceDElementGroupes(agBase(k), e, n, g, n2, g2) && g == GenreRessourceGroupe) groupes.insert(n);
  }
  return groupes;
}

void agActualiser(TContexteActionsGroupes& k) {
  k.Modifications->Servir().ActualiserListe(0);
  k.Servir().ActualiserAffichages();
}

}  // namespace

// Without services supplied from outside, the context's own default ones answer, so callers need
// no null test.
IServicesActionsGroupes& TContexteActionsGroupes::Servir() { return Services != nullptr ? *Services : ServicesDefaut; }

// ---- In-place edits

bool CelluleGroupeEditable(TContexteActionsGroupes& k, std::uint32_t element, std::uint8_t colonne) {
  if (ConsultationSeuleListes(*k.Modifications)) return false;
  // On the creation line only the name can be typed, since a group comes into being through its
  // name.
  if (element == 0) return colonne == ColGroupeNom;
  const std::uint32_t groupe = agGroupeEditable(k, element);
  if (groupe == 0) return false;
  switch (colonne) {
    case ColGroupeNom:
    case ColGroupeEff:
    case ColGroupeEffSaisi:
    case ColGroupeNiv: return true;
    case ColGroupeContrat: return agContenu(k).Genre.Servir().ContratChoisissable(groupe);
    default: return false;
  }
}

// Element 0 creates a group and any other element renames one. A blank text or a row that cannot
// be edited returns false silently; a creation or renaming that fails beeps and reports the name
// as already in the list.
bool SaisirNomGroupe(TContexteActionsGroupes& k, std::uint32_t element, const std::string& texte) {
  if (ConsultationSeuleListes(*k.Modifications)) return false;
  TNetBase* base = agBase(k);
  // Blanks are trimmed before the cut, so leading ones do not use up the permitted length.
  const std::string nom = platform::PremiersCaracteres(agRogner(texte), LongueurNomGroupe);
  if (nom.empty()) return false;
  bool fait = false;
  if (element == 0) {
    fait = CreerGroupe(base, nom);
    // CreerGroupe reports only success here, so the new number is found again by name.
    const std::uint32_t groupe = fait ? TAccesGroupes::ChercherParNom(base, nom) : 0;
    if (groupe != 0) {
      (void)SetExtraitGroupe(base, groupe, true);
      MarquerNouvellesLignesGroupes(agContenu(k));
      (void)agContenu(k).Contenu.AjouterLigneCreee(ElementGroupe(groupe));
      // A creation sorts at once, before the redraw, whereas a rename only leaves a request for a
      // later sort.
      agTrier(k);
      agActualiser(k);
    }
  } else if (const std::uint32_t groupe = agGroupeEditable(k, element); groupe != 0) {
    fait = ModifierNomGroupe(base, groupe, nom);
    if (fait) {
      agDemanderTri(k, agCritere(k) == ColGroupeNom);
      agActualiser(k);
    }
  } else {
    return false;
  }
  if (!fait) {
    k.Servir().Bip();
    k.Modifications->Servir().Information(k.Modifications->Traduire("FicRessoNomDejaDansListe"));
  }
  return fait;
}

bool SaisirEffectifGroupe(TContexteActionsGroupes& k, std::uint32_t element, const std::string& texte,
                          bool sortieNavigation, bool& continuer) {
  // Set before the first exit, so the caller reads a defined value on a refusal too.
  continuer = false;
  const std::uint32_t groupe = agGroupeEditable(k, element);
  if (groupe == 0) return false;
  // Only trailing spaces are dropped: "12 " gives 12 and an empty text gives 0, but " 12" fails
  // the digit test below.
  std::string chiffres = texte;
  while (!chiffres.empty() && chiffres.back() == ' ') chiffres.pop_back();
  if (chiffres.empty()) chiffres = "0";
  // Limiting the length and accepting digits alone keeps signs and letters away from stoul, which
  // would accept the former and throw on the latter.
  if (chiffres.size() > LongueurSaisieEffectifGroupe ||
      !std::all_of(chiffres.begin(), chiffres.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  // The old headcount is read before the order overwrites it, because the decision to go on
  // editing depends on it.
  TypeGroupe avant;
  (void)TAccesGroupes::LireArticle(agBase(k), groupe, avant);
  (void)agOrdreGroupe(agBase(k), groupe, "TOrdreModifierEffectifGroupe",
                      {"Effectif", static_cast<std::uint32_t>(std::stoul(chiffres))});
  const std::uint8_t critere = agCritere(k);
  agDemanderTri(k, critere == ColGroupeEff || critere == ColGroupeEffSaisi);
  agActualiser(k);
  // Editing goes on only after a first entry: 0 changed to 24 continues, 24 changed to 25 stops,
  // and leaving by navigation stops in both cases.
  continuer = avant.Effectif == 0 && !sortieNavigation;
  return true;
}

TChoixListe ChoixListeContratsGroupe(TContexteActionsGroupes& k) {
  TChoixListe c;
  c.Legende = k.Modifications->Traduire("WinAffGroupeChoixContrat");
  c.Annuler = k.Modifications->Traduire("FicRessoBoutonFermer");
  const std::uint32_t n = TContrat::Nombre(agBase(k));
  // The row count leaves out the empty contract: 5 contracts give 4 rows. The test for 0 avoids an
  // unsigned wrap-around on an empty table.
  c.NombreLignes = n > 0 ? static_cast<std::int32_t>(n - 1) : 0;
  TNetBase* base = agBase(k);
  // Painter row r (from 0) shows the contract at position r + 2: the empty one is not offered.
  c.Colonnes.push_back({150, 0, MargeLigneNiveau, [base](std::int32_t rang) {
                          const std::uint32_t contrat = agContratALaPosition(base, rang + 2);
                          return contrat != 0 ? TContrat::GetNom(base, contrat) : std::string();
                        }});
  return c;
}

bool ChoisirNiveauGroupe(TContexteActionsGroupes& k, std::uint32_t element) {
  const std::uint32_t groupe = agGroupeEditable(k, element);
  if (groupe == 0) return false;
  TChoixListe choix = ChoixListeNiveaux(*k.Modifications);
  choix.Annuler = k.Modifications->Traduire("FicRessoBoutonFermer");
  // A negative rank means nothing was chosen and must be caught before the cast to unsigned.
  const std::int32_t rang = RangDeLigneChoisie(k.Modifications->Servir().ChoisirDansListe(choix));
  if (rang < 0) return false;
  const std::uint32_t niveau = k.Modifications->Servir().NiveauDeRang(static_cast<std::uint32_t>(rang));
  (void)agOrdreGroupe(agBase(k), groupe, "TOrdreModifierNiveauGroupe", {"NumeroNiveau", niveau});
  agDemanderTri(k, agCritere(k) == ColGroupeNiv);
  agActualiser(k);
  return true;
}

bool ChoisirContratGroupe(TContexteActionsGroupes& k, std::uint32_t element) {
  const std::uint32_t groupe = agGroupeEditable(k, element);
  if (groupe == 0 || !agContenu(k).Genre.Servir().ContratChoisissable(groupe)) return false;
  const std::int32_t ligne = k.Modifications->Servir().ChoisirDansListe(ChoixListeContratsGroupe(k));
  // The answer counts rows from 1 while the painter counts from 0: answer 1 reads position 2, the
  // contract painted on row 0. An answer below 1 changes nothing.
  const std::uint32_t contrat = ligne >= 1 ? agContratALaPosition(agBase(k), ligne + 1) : 0;
  if (contrat == 0) return false;
  (void)ModifierContratGroupe(agBase(k), groupe, contrat);
  agDemanderTri(k, agCritere(k) == ColGroupeContrat);
  agActualiser(k);
  return true;
}

// Returns true only when a sort took place. Added rows that had to be reclassified force one even
// if no edit asked for it.
bool ActualiserListeGroupesApresModification(TContexteActionsGroupes& k) {
  if (agContenu(k).Contenu.ReclasserLignesAjoutees()) agReglages(k).ReTriGroupesAFaire = 1;
  if (agReglages(k).ReTriGroupesAFaire == 0) return false;
  agTrier(k);
  // Cleared once the sort is done; otherwise each later call would sort again.
  agReglages(k).ReTriGroupesAFaire = 0;
  k.Modifications->Servir().ActualiserListe(0);
  return true;
}

// ---- Deletion

void InitialiserMultiEditionGroupes(TypeMultiEditionListeGroupes& m, const std::vector<std::uint32_t>& elements,
                                    const TTraductionAction& tr) {
  m = {};
  // An element above 0xFFFF carries a relation in its upper half: 196620 is 3 * 65536 + 12, so
  // relation 3 is kept, while plain 12 is group 12.
  for (const std::uint32_t e : elements) (e > 0xFFFF ? m.Relations : m.Groupes).push_back(e > 0xFFFF ? RelationDElement(e) : e);
  for (auto* v : {&m.Groupes, &m.Relations}) {
    std::sort(v->begin(), v->end());
    // Sorting first brings duplicates together, so a group marked twice is counted and deleted
    // once.
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  // The texts are loaded now because the confirmation step receives no translator.
  m.Titre = tr("WinAffProfesseurSuppressionImpossible");
  m.ConfirmationUnGroupe = tr("WinAffGroupeConfirmationSuppressionUnGroupe_S");
  m.ConfirmationPlusieursGroupes = tr("WinAffGroupeConfirmationSuppressionPlusieursGroupes_D");
  m.ConfirmationAutresGroupes = tr("WinAffGroupeConfirmationSuppressionAutresGroupes_D");
  m.ErreurUnGroupe = tr("WinAffGroupeErreurSuppressionUnGroupe_S");
  m.ErreurPlusieursGroupes = tr("WinAffGroupeErreurSuppressionPlusieursGroupes_D");
}

// Leaves in m.Groupes only the groups that may be deleted and explains the refusals in
// m.Impossibilite, which stays empty when there are none.
void VerifierSuppressionGroupes(TypeMultiEditionListeGroupes& m, TNetBase* base, const TTraductionAction& tr) {
  std::uint32_t refuses = 0, dernier = 0, cumul = 0;
  // Walking backwards keeps the remaining indexes valid when an entry is erased.
  for (std::size_t i = m.Groupes.size(); i-- > 0;) {
    const std::uint32_t g = m.Groupes[i];
    if (!TAccesGroupes::Existe(base, g)) {
      // A group that no longer exists is dropped without counting as a refusal, so it does not
      // appear in the message.
      m.Groupes.erase(m.Groupes.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const std::uint32_t r = TAccesGroupes::Utilisations(base, g, agMasqueReferences);
    if (r == 0) continue;
    m.Groupes.erase(m.Groupes.begin() + static_cast<std::ptrdiff_t>(i));
    // The reasons of all refused groups are merged, so the message gives each kind once and does
    // not say which group it belongs to.
    cumul |= r;
    ++refuses;
    dernier = g;
  }
  m.Impossibilite.clear();
  if (refuses == 0) return;
  std::vector<std::string> raisons;
  for (std::uint32_t bit = 0; bit <= 5; ++bit)
    if ((cumul & (1u << bit)) != 0)
      raisons.push_back((1u << bit) == UtilisationGroupeCours ? tr("WinAffGroupeRefGroupeParRelationCoursRessource") : "");
  const auto composer = [&](std::array<const char*, 3> cles) {
    return ComposerChaine({tr(cles[0]), tr(cles[1]), tr(cles[2])}, raisons);
  };
  // A single refusal is named even if other groups remain. With 5 groups and 2 refused, 3 remain
  // and the text receives 2 and 5. When several are refused and none remains, no number is needed.
  if (refuses == 1)
    m.Impossibilite = agFormater(composer({"WinAffGroupeSuppressionImpossibleUnGroupeUnReferencement_S",
                                           "WinAffGroupeSuppressionImpossibleUnGroupeDeuxReferencements_S",
                                           "WinAffGroupeSuppressionImpossibleUnGroupeTroisReferencements_S"}),
                                 {TAccesGroupes::GetNom(base, dernier)});
  else if (!m.Groupes.empty())
    m.Impossibilite =
        agFormater(composer({"WinAffGroupeSuppressionImpossiblePlusieursGroupesUnReferencement_DD",
                             "WinAffGroupeSuppressionImpossiblePlusieursGroupesDeuxReferencements_DD",
                             "WinAffGroupeSuppressionImpossiblePlusieursGroupesTroisReferencements_DD"}),
                   {static_cast<std::int64_t>(refuses), static_cast<std::int64_t>(refuses + m.Groupes.size())});
  else
    m.Impossibilite = composer({"WinAffGroupeSuppressionImpossibleTousLesGroupesUnReferencement",
                                "WinAffGroupeSuppressionImpossibleTousLesGroupesDeuxReferencements",
                                "WinAffGroupeSuppressionImpossibleTousLesGroupesTroisReferencements"});
}

TQuestionAction ConfirmationSuppressionGroupes(const TypeMultiEditionListeGroupes& m, TNetBase* base) {
  TQuestionAction q;
  q.Toujours = true;
  const std::size_t n = m.Groupes.size();
  // With nothing left to delete, the result is a notice instead of a question; its text is empty
  // if the groups had simply disappeared or none was marked.
  if (n == 0) {
    q.Avis = true;
    q.Titre = m.Titre;
    q.Texte = m.Impossibilite;
    return q;
  }
  q.Demander = true;
  q.Texte = m.Impossibilite;
  // After a partial refusal, the explanation comes first and the question about the remaining
  // groups follows on a new line.
  if (!q.Texte.empty()) q.Texte += "\n";
  if (n == 1)
    q.Texte += agFormater(m.ConfirmationUnGroupe, {TAccesGroupes::GetNom(base, m.Groupes.front())});
  else
    q.Texte += agFormater(m.Impossibilite.empty() ? m.ConfirmationPlusieursGroupes : m.ConfirmationAutresGroupes,
                          {static_cast<std::int64_t>(n)});
  return q;
}

bool SupprimerGroupesSelectionnes(TContexteActionsGroupes& k) {
  if (ConsultationSeuleListes(*k.Modifications)) return false;
  TNetBase* base = agBase(k);
  const TTraductionAction tr = agTraduction(k);
  TypeMultiEditionListeGroupes m;
  InitialiserMultiEditionGroupes(m, k.Servir().Marques(), tr);
  VerifierSuppressionGroupes(m, base, tr);
  m.Relations.clear();  // component rows are never deleted here
  const TQuestionAction q = ConfirmationSuppressionGroupes(m, base);
  if (q.Avis) {
    // An empty text opens no notice, but the refresh below still takes place.
    if (!q.Texte.empty()) k.Servir().Avis(q.Titre, q.Texte);
    agActualiser(k);
    return false;
  }
  m.Confirme = k.Modifications->Servir().Question(q.Texte, true);
  bool supprimes = false;
  if (m.Confirme) {
    (void)ExecuterSurTableauGenre(GenreTableGroupe, base, "TOrdreSupprimerTableauDeGroupes", m.Groupes, nullptr, 0);
    // The outcome is read from the table instead of the order's result, so a partial deletion is
    // seen group by group.
    std::vector<std::uint32_t> restes;
    for (const std::uint32_t g : m.Groupes)
      if (TAccesGroupes::Existe(base, g)) restes.push_back(g);
    // One deleted group is enough for true: if 3 were asked for and 1 remains, that one is
    // selected again and reported, and the result is still true.
    supprimes = restes.size() < m.Groupes.size();
    m.Groupes = std::move(restes);
    if (!m.Groupes.empty()) {
      std::vector<std::uint32_t> elements;
      for (const std::uint32_t g : m.Groupes) elements.push_back(ElementGroupe(g));
      k.Modifications->Servir().RemplacerSelection(genreaffichage::Groupes, elements);
      const std::string texte =
          m.Groupes.size() == 1 ? agFormater(m.ErreurUnGroupe, {TAccesGroupes::GetNom(base, m.Groupes.front())})
                                : agFormater(m.ErreurPlusieursGroupes, {static_cast<std::int64_t>(m.Groupes.size())});
      k.Modifications->Servir().Information(texte);
    }
  }
  agActualiser(k);
  return supprimes;
}

// ---- Commands

bool EnleverNomGroupe(TContexteActionsGroupes& k) {
  if (ConsultationSeuleListes(*k.Modifications)) return false;
  IServicesModificationsListes& s = k.Modifications->Servir();
  if (!s.Question(k.Modifications->Traduire("WinRessoVVEnleverNomGroupe") + "?", true)) return false;
  TNetBase* base = agBase(k);
  IServicesActionsGroupes& a = k.Servir();
  // The open course sheets are copied before any change, to be shown again afterwards without the
  // courses collected below.
  std::vector<std::uint32_t> fiches = a.CopierSelectionFicheCours();
  std::set<std::uint32_t> cours;
  // The selection is resolved to group numbers before the transaction, since the loop takes these
  // groups out of the windows.
  const std::set<std::uint32_t> groupes = agGroupesSelectionnes(k);
  ExecuterEnTransactionListes(base, [&] {
    for (const std::uint32_t g : groupes) {
      if (!TAccesGroupes::Existe(base, g)) continue;
      // The courses are collected before the deletion, while the group's relations can still lead
      // to them.
      for (const std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, GenreRessourceGroupe, g))
        cours.insert(TRelationCoursRessource::GetNumeroCours(base, r));
      a.RetirerGroupeDesFenetres(g);
      (void)SupprimerGroupe(base, g, false);  // a refusal leaves the group as it was
    }
  });
  // A course that used one of these groups is withdrawn from the sheets shown again; its displays
  // are refreshed at the end instead.
  std::erase_if(fiches, [&](std::uint32_t c) { return cours.count(c) != 0; });
  a.AfficherCoursDansFiches(fiches);
  s.ViderSelection(s.GenreAffichageCourant());
  agActualiser(k);
  a.ActualiserAffichagesDesCours({cours.begin(), cours.end()});
  return !groupes.empty();
}

// Mode 0 extracts all groups, 1 the selection alone, 2 takes the selection out of the extraction
// and 3 adds it. With groups 1 to 4, of which 1 and 2 are extracted and 2 and 3 selected, the
// results are 1-2-3-4, 2-3, 1 and 1-2-3. The empty group is left untouched.
void ExtraireGroupes(TContexteActionsGroupes& k, std::uint8_t mode) {
  TNetBase* base = agBase(k);
  if (mode > 3 || TAccesGroupes::Table(base) == nullptr) return;
  const std::set<std::uint32_t> selection = mode != 0 ? agGroupesSelectionnes(k) : std::set<std::uint32_t>{};
  const std::uint32_t vide = TAccesGroupes::NumeroVide(base);
  // All marks are worked out before the first is written, so modes 2 and 3 rest on the extraction
  // as it stood at the start.
  std::vector<std::pair<std::uint32_t, bool>> marques;
  (void)TAccesGroupes::PourChaque(base, 1, [&](std::uint32_t g) {
    if (g == vide) return false;
    const bool choisi = selection.count(g) != 0, extrait = EstExtraitGenre(base, GenreRessourceGroupe, g);
    marques.emplace_back(g, mode == 0 ? true : mode == 1 ? choisi : mode == 2 ? extrait && !choisi : extrait || choisi);
    return false;
  });
  for (const auto& [g, m] : marques) (void)SetExtraitGroupe(base, g, m);
  k.Servir().RemplirListe();
  k.Servir().ActualiserAffichages();
}

bool RemplirGroupesSelectionnes(TContexteActionsGroupes& k) {
  if (ConsultationSeuleListes(*k.Modifications)) return false;
  TNetBase* base = agBase(k);
  const std::set<std::uint32_t> groupes = agGroupesSelectionnes(k);
  std::vector<std::uint32_t> remplis, aExtraire;
  IServicesActionsGroupes& a = k.Servir();
  (void)a.RemplirGroupes(groupes, remplis, aExtraire);
  // Groups to extract take priority over showing the filled ones: every other group loses its
  // mark, so the list shows this result alone.
  if (!aExtraire.empty()) {
    const std::uint32_t vide = TAccesGroupes::NumeroVide(base);
    (void)TAccesGroupes::PourChaque(base, 1, [&](std::uint32_t g) {
      if (g != vide) (void)SetExtraitGroupe(base, g, false);
      return false;
    });
    for (const std::uint32_t g : aExtraire) (void)SetExtraitGroupe(base, g, true);
    a.RemplirListe();
    a.ActualiserAffichages();
  } else if (!remplis.empty()) {
    // If only some groups were filled, say 2 out of 3, the selection is narrowed to those before
    // the students are displayed.
    if (remplis.size() < groupes.size()) {
      std::vector<std::uint32_t> elements;
      for (const std::uint32_t g : remplis) elements.push_back(ElementGroupe(g));
      k.Modifications->Servir().RemplacerSelection(genreaffichage::Groupes, elements);
    }
    a.RemplirListe();
    a.ActualiserAffichages();
    a.AfficherElevesDuGroupe();
  }
  // The answer depends on the filled groups alone, even when the extraction branch was taken.
  return !remplis.empty();
}

}  // namespace brevanor
