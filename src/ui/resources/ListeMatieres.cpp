/*
 * Runs the subject list: extraction, selection, counting, text search, creation, edits, deletion,
 * the subject chooser and the column descriptions. The state is shared through
 * TContexteListeMatieres, which holds the base, the sorted selection, the sort kind, the creation
 * row's model and the chooser's result table. A cell edit goes from the column description to a
 * Modifier...Ligne function, then to modifierLigne, which places the table on the subject and runs
 * the order. Dialogs, sorting and refreshing go through the context's services, so the logic here
 * does no drawing. The chooser needs InitialiserChoixMatieres before ChoisirMatieres, and its
 * picks are then read with ResultatChoixMatieres.
 */
#include "ui/resources/ListeMatieres.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "core/services/QoComparaisons.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/reference/Familles.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetQo.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"
#include "ui/resources/courses/QuestionsActions.h"
#include "ui/resources/courses/models/ColonnesCours.h"
#include "ui/resources/models/SuppressionMatieresQuestions.h"

namespace brevanor {

namespace {

// One instance shared by the contexts that have no services of their own, built on first use.
IServicesListeMatieres& servicesParDefaut() {
  static IServicesListeMatieres services;
  return services;
}

std::string traduire(std::string_view cle) { return TraduireOuCle(std::string(cle)); }

// Moves the table's own cursor. The single-subject orders take no subject number and work on the
// current article, so this has to succeed before they run.
bool allerA(TNetBase* base, std::uint32_t matiere) {
  TNetGenre* table = TMatiere::Table(base);
  return table != nullptr && TypeQo::AllerA(table->Curseur(), matiere);
}

// The text of an order's refusal (the result freed), or the key's translation without one.
std::string texteRefus(TResultatParCode* r, const char* cle) {
  // The message is copied before the result is freed, because the result must not be read
  // afterwards.
  std::string texte = r != nullptr ? r->Message() : std::string();
  Liberer(r);
  return texte.empty() ? traduire(cle) : texte;
}

void montrerRefus(TContexteListeMatieres& k, const std::string& texte) {
  k.GetServices().Bip();
  TQuestionAction q;
  q.Texte = texte;
  q.Toujours = true;
  MontrerAvisAction(q, k.AfficherConfirmations);
}

// The subjects of the selection that still exist.
std::vector<std::uint32_t> selectionExistante(TContexteListeMatieres& k) {
  std::vector<std::uint32_t> matieres;
  // A subject may have been deleted since it was selected; its number is dropped here so that
  // orders and counts don't meet it. The order of the selection is kept.
  for (const std::uint32_t m : k.Selection)
    if (TMatiere::Existe(k.Base, m)) matieres.push_back(m);
  return matieres;
}

// The selection-wide change shared by the headcount and the colour: asked when two or more
// subjects are selected, run by one table order, its refusal shown.
void modifierSelection(TContexteListeMatieres& k, const char* cleQuestion,
                       bool (*modifier)(TNetGenre*, TArrayOfNumero&, std::uint32_t, TResultatParCode**, std::uint8_t),
                       std::uint32_t valeur, std::uint8_t genreTri) {
  const std::vector<std::uint32_t> matieres = selectionExistante(k);
  // With one subject or none the change runs without a question. Declining the question leaves
  // before the array is built, so nothing is changed, sorted or refreshed.
  if (matieres.size() >= 2) {
    TQuestionAction q;
    q.Demander = true;
    q.Texte = traduire(cleQuestion);
    if (!PoserQuestionAction(q, k.AfficherConfirmations)) return;
  }
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (const std::uint32_t m : matieres) tableau->Ajouter(m);
  TResultatParCode* r = nullptr;
  // The result is freed on both paths: by texteRefus after a refusal, by Liberer after a success.
  if (!modifier(TMatiere::Table(k.Base), *tableau, valeur, &r, 0))
    montrerRefus(k, texteRefus(r, "WinAffMatiereNomDejaDansListe"));
  else
    Liberer(r);
  // Only a list sorted on the changed value needs sorting again. The sort and the refresh also run
  // after a refusal.
  if (k.GenreTri == genreTri) k.GetServices().TrierListeMatieres();
  k.GetServices().ActualiserAffichages();
}

struct TypeResultatChoix {
  std::uint32_t Matiere = 0;
  std::uint32_t GenreOption = 0;
};
// InitialiserChoixMatieres declares its index columns at bytes 0 and 4 and copies whole records of
// this size, so padding or a new field would break the table's layout.
static_assert(sizeof(TypeResultatChoix) == 8);

}  // namespace

// The text is written to refus only on failure; the caller shows it after its transaction has been
// cancelled. The result object is freed on either path.
bool IServicesListeMatieres::InitialiserContraintesMatiere(TNetBase* base, std::uint32_t matiere, std::string& refus) {
  TResultatParCode* r = nullptr;
  if (TContrainteMatiereClasse::InitialiserContrainteMatiere(base, matiere, matiere, 1, &r)) {
    Liberer(r);
    return true;
  }
  refus = texteRefus(r, "WinAffMatiereNomDejaDansListe");
  return false;
}

TContexteListeMatieres::~TContexteListeMatieres() { LibererChoixMatieres(*this); }

IServicesListeMatieres& TContexteListeMatieres::GetServices() {
  return Services != nullptr ? *Services : servicesParDefaut();
}

std::uint32_t NombreMatieresListe(TNetBase* base) {
  std::uint32_t n = 0;
  (void)TMatiere::PourChaque(base, 7, [&](std::uint32_t, const TypeMatiere& m) {
    if (m.EstExtraite != 0) ++n;
    return false;
  });
  return n;
}

void ExtraireMatieres(TContexteListeMatieres& k, std::uint8_t genre) {
  const auto selectionnee = [&](std::uint32_t m) {
    // The binary search requires k.Selection in ascending order; SelectionnerToutesMatieres sorts
    // it for that reason, and any other code that fills it must do the same.
    return std::binary_search(k.Selection.begin(), k.Selection.end(), m);
  };
  // The new marks are computed first and written after the walk, so no article is changed while
  // the table is being read.
  std::vector<std::pair<std::uint32_t, bool>> marques;
  (void)TMatiere::PourChaque(k.Base, 0, [&](std::uint32_t m, const TypeMatiere& article) {
    const bool extraite = article.EstExtraite != 0;
    bool valeur = true;
    // Genre 1 keeps the selection alone, 2 removes it from the extracted subjects, 3 adds it to
    // them, and any other value extracts everything. With A and B extracted and B and C selected:
    // 1 gives B and C, 2 gives A, 3 gives A, B and C.
    switch (genre) {
      case 1: valeur = selectionnee(m); break;
      case 2: valeur = extraite && !selectionnee(m); break;
      case 3: valeur = extraite || selectionnee(m); break;
      default: break;
    }
    marques.emplace_back(m, valeur);
    return false;
  });
  for (const auto& [m, valeur] : marques) (void)SetExtraitMatiere(k.Base, m, valeur);
  k.GetServices().ActualiserAffichages();
}

std::uint32_t UtilisationsMatiere(TContexteListeMatieres& k, std::uint32_t matiere, std::uint32_t masque) {
  std::uint32_t drapeaux = 0;
  // The course walk stops at its first hit, since one course is enough to set the flag, and it is
  // skipped when the mask doesn't ask for courses.
  if ((masque & UMat_Cours) != 0 &&
      TCours::PourChaqueDeLaMatiere(k.Base, matiere, [](std::uint32_t) { return true; }))
    drapeaux |= UMat_Cours;
  // The course bit is removed from the request to the services because it was settled above. Their
  // answer is masked again, so a flag that was not asked for can't reach the caller.
  return drapeaux | (k.GetServices().UtilisationsHorsCours(k.Base, matiere, masque & ~UMat_Cours) & masque);
}

void SupprimerMatieresSelectionnees(TContexteListeMatieres& k) {
  const std::vector<std::uint32_t> selection = selectionExistante(k);
  TUsagesSuppressionMatieres u;
  std::vector<TUsageSuppressionMatiere> usages;
  // usages runs parallel to selection: usages[i] describes selection[i], which the deletion loop
  // relies on. The same calls add up the totals in u that choose the questions.
  for (const std::uint32_t m : selection)
    usages.push_back(CompterUsageMatiere(u, UtilisationsMatiere(k, m, UMat_MasqueSuppression)));
  const TTraductionAction tr = &traduire;
  // When every selected subject is used in a course nothing can be deleted, so a notice replaces
  // the questions. The first test keeps an empty selection, where both totals are 0, out of this
  // branch.
  if (u.DansCours > 0 && u.DansCours == u.Selectionnees) {
    MontrerAvisAction(AvisMatieresToutesUtilisees(u, tr), k.AfficherConfirmations);
    return;
  }
  if (SuppressionMatieresSansObjet(u)) return;
  if (!PoserQuestionAction(QuestionSuppressionMatieres(u, tr), k.AfficherConfirmations)) return;
  // Asked only when some subjects are used elsewhere. A refusal spares those subjects, while the
  // free ones are still deleted.
  const bool ailleurs = u.Ailleurs > 0 && PoserQuestionAction(QuestionMatieresUtiliseesAilleurs(u, tr), k.AfficherConfirmations);
  std::vector<std::uint32_t> gardees;
  if (ailleurs || u.Libres > 0) {
    for (std::size_t i = 0; i < selection.size(); ++i) {
      const std::uint32_t m = selection[i];
      // Example: with one free subject, one used elsewhere and one in a course, the first is
      // deleted, the second only if the further question was accepted, and the third is kept.
      const bool supprimer = usages[i] == TUsageSuppressionMatiere::Libre ||
                             (usages[i] == TUsageSuppressionMatiere::Ailleurs && ailleurs);
      if (supprimer && allerA(k.Base, m)) {
        TResultatParCode* r = nullptr;
        if (SupprimerMatiere(TMatiere::Table(k.Base), false, &r)) {
          Liberer(r);
          // Skips the push below: a deleted subject must not return to the selection. One that was
          // refused, or could not be reached, is kept there.
          continue;
        }
        montrerRefus(k, texteRefus(r, "FicMatieUtiliseeDansCours"));
      }
      gardees.push_back(m);
    }
    // gardees follows the order of the old selection, so a sorted selection stays sorted.
    k.Selection = gardees;
    k.GetServices().SelectionnerLignesMatieres(gardees);
  }
  k.GetServices().ActualiserAffichages();
}

TypeComptesMatieres CompterMatieres(TContexteListeMatieres& k) {
  TypeComptesMatieres c;
  const std::uint32_t n = TMatiere::NombreArticles(k.Base);
  // Without this return, n - 1 on an empty table would wrap to 4294967295.
  if (n == 0) return c;
  // One article of the table is left out of the total.
  c.Total = n - 1;
  c.Listees = NombreMatieresListe(k.Base);
  c.Selectionnees = static_cast<std::uint32_t>(selectionExistante(k).size());
  return c;
}

// Returns a row number counted from 1, or 0 when there is no row to go to. It finds the text's
// position in the index of the current sort, then the first listed row at or after that position.
std::uint32_t RangMatiereParTexte(TContexteListeMatieres& k, std::string_view texte) {
  TNetGenre* table = TMatiere::Table(k.Base);
  if (table == nullptr || table->Curseur() == nullptr) return 0;
  // The data rows: the extracted subjects in the list order.
  std::vector<std::pair<std::uint32_t, std::int32_t>> lignes;
  (void)TMatiere::PourChaque(k.Base, 7, [&](std::uint32_t m, const TypeMatiere& a) {
    if (a.EstExtraite != 0) lignes.emplace_back(m, static_cast<std::int32_t>(a.ValeurTriMatiere));
    return false;
  });
  if (lignes.empty()) return 0;
  const auto rangDe = [&](std::uint32_t m) {
    for (std::size_t i = 0; i < lignes.size(); ++i)
      if (lignes[i].first == m) return static_cast<std::uint32_t>(i + 1);
    return 0u;
  };
  // These sorts have no text to search by, so the answer is the topmost selected row, or 0 when no
  // selected subject is listed.
  if (k.GenreTri != 2 && k.GenreTri != 3 && k.GenreTri != 6) {
    std::uint32_t premiere = 0;
    for (const std::uint32_t m : selectionExistante(k)) {
      const std::uint32_t r = rangDe(m);
      if (r != 0 && (premiere == 0 || r < premiere)) premiere = r;
    }
    return premiere;
  }
  std::uint32_t trouvee = 0;
  if (k.GenreTri == 6) {
    TNetGenre* familles = TableFamille(k.Base);
    if (familles != nullptr && familles->Curseur() != nullptr) {
      // The search overwrites the table's article buffer with a key and moves its cursor; this
      // guard keeps the position held before the search. It has to be created before the buffer is
      // cleared.
      const TPositionGardee position(familles);
      void* curseur = familles->Curseur();
      auto* cle = reinterpret_cast<TypeFamille*>(familles->Article());
      *cle = TypeFamille{};
      // The genre is part of the key, so that the search is made among the subject families.
      cle->GenreFamille = GenreFamMatiere;
      EcrireTexteCourt(&cle->Nom, LongueurNomFamille, platform::PremiersCaracteres(texte, LongueurNomFamille));
      trouvee = TypeQo::Chercher(curseur, 3);
      if (trouvee > TypeQo::NombreArticles(curseur)) trouvee = 0;
    }
  } else {
    // Same steps as for the families, on the subject table itself: guard the position, clear the
    // buffer, write the key, search. The text is cut to the field's length before it is written.
    const TPositionGardee position(table);
    void* curseur = table->Curseur();
    auto* cle = reinterpret_cast<TypeMatiere*>(table->Article());
    *cle = TypeMatiere{};
    if (k.GenreTri == 2)
      EcrireTexteCourt(&cle->Code, LongueurCodeMatiere, platform::PremiersCaracteres(texte, LongueurCodeMatiere));
    else
      EcrireTexteCourt(&cle->Libelle, LongueurLibelleMatiere,
                       platform::PremiersCaracteres(texte, LongueurLibelleMatiere));
    // The index must match the field just filled: 4 for the code, 3 for the label.
    trouvee = TypeQo::Chercher(curseur, k.GenreTri == 2 ? 4 : 3);
    if (trouvee > TypeQo::NombreArticles(curseur)) trouvee = 0;
  }
  // No position found becomes the largest 32-bit value, which sends the answer to the last row.
  // With sort values 3, 7 and 12, a position of 5 gives row 2, and no position gives row 3.
  const std::int32_t valeur = trouvee != 0 ? static_cast<std::int32_t>(trouvee) : 2147483647;
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i].second >= valeur) return static_cast<std::uint32_t>(i + 1);
  return static_cast<std::uint32_t>(lignes.size());
}

void SelectionnerToutesMatieres(TContexteListeMatieres& k) {
  k.Selection.clear();
  (void)TMatiere::PourChaque(k.Base, 0, [&](std::uint32_t m, const TypeMatiere& a) {
    if (a.EstExtraite != 0) k.Selection.push_back(m);
    return false;
  });
  // The walk delivers the subjects in the order of index 0; the selection has to be in ascending
  // number order for the binary search in ExtraireMatieres.
  std::sort(k.Selection.begin(), k.Selection.end());
  k.GetServices().SelectionnerLignesMatieres(k.Selection);
  k.GetServices().ActualiserAffichages();
}

namespace {

// One order on the row's subject; its refusal shown, then the sort of that kind.
bool modifierLigne(TContexteListeMatieres& k, std::uint32_t matiere, std::uint8_t genreTri,
                   const std::function<bool(TNetGenre*, TResultatParCode**)>& ordre, bool trier = true) {
  // A missing table or subject returns false with no message, since no order was run. Otherwise
  // the result is whether the order was accepted.
  TNetGenre* table = TMatiere::Table(k.Base);
  if (table == nullptr || !allerA(k.Base, matiere)) return false;
  TResultatParCode* r = nullptr;
  const bool fait = ordre(table, &r);
  // The result's own message is not used here: a refusal shows the fixed text below, so the object
  // can be freed at once.
  Liberer(r);
  // The subject orders refuse a code or a label already in the list.
  if (!fait) montrerRefus(k, traduire("WinAffMatiereNomDejaDansListe"));
  if (trier && k.GenreTri == genreTri) k.GetServices().TrierListeMatieres();
  return fait;
}

}  // namespace

bool ModifierLibelleMatiereLigne(TContexteListeMatieres& k, std::uint32_t matiere, std::string_view texte,
                                 bool trier) {
  // The trimmed text is what gets stored and what goes into the model, so both hold the same
  // value.
  const std::string libelle = TexteMatiereRogne(texte);
  const bool fait = modifierLigne(
      k, matiere, 3, [&](TNetGenre* t, TResultatParCode** r) { return ModifierLibelleMatiere(t, libelle, r); }, trier);
  // After a refusal the model takes back the stored label, so the refused text does not linger in
  // the edit buffer.
  EcrireTexteCourt(&k.Modele.Libelle, LongueurLibelleMatiere, fait ? libelle : TMatiere::LibelleDe(k.Base, matiere));
  return fait;
}

bool ModifierCodeMatiereLigne(TContexteListeMatieres& k, std::uint32_t matiere, std::string_view texte, bool trier) {
  const std::string code = TexteMatiereRogne(texte);
  // The 2 is the sort kind for codes: the list is sorted again only if it is ordered by code and
  // the caller allows it.
  const bool fait = modifierLigne(
      k, matiere, 2, [&](TNetGenre* t, TResultatParCode** r) { return ModifierCodeMatiere(t, code, r); }, trier);
  EcrireTexteCourt(&k.Modele.Code, LongueurCodeMatiere, fait ? code : TMatiere::GetCode(k.Base, matiere));
  return fait;
}

bool ModifierEffectifParGroupeLigne(TContexteListeMatieres& k, std::uint32_t matiere, std::string_view texte,
                                    bool& etaitZero) {
  TypeMatiere article;
  if (!TMatiere::Lire(k.Base, matiere, article)) return false;
  // Read before the order runs, because afterwards the old value is gone.
  etaitZero = article.EffectifParGroupe == 0;
  const std::string saisi = TexteMatiereRogne(texte);
  // An empty entry counts as 0 and is still sent to the order.
  std::int64_t valeur = 0;
  if (!saisi.empty()) {
    std::size_t fin = 0;
    try {
      // stoll throws on text without a leading number and on values out of range; both end in
      // false without a message.
      valeur = std::stoll(saisi, &fin);
    } catch (const std::exception&) {
      return false;
    }
    // stoll stops at the first character it can't use. For "12a" fin is 2 and the size is 3, so
    // the entry is rejected instead of being read as 12.
    if (fin != saisi.size()) return false;
  }
  const bool fait = modifierLigne(k, matiere, 5, [&](TNetGenre* t, TResultatParCode** r) {
    return ModifierEffectifParGroupeMatiere(t, EffectifParGroupeSaisi(valeur), r);
  });
  if (fait) k.GetServices().SelectionnerMatiereCourante(matiere);
  return fait;
}

bool ModifierCouleurMatiereLigne(TContexteListeMatieres& k, std::uint32_t matiere, bool derniereLigne,
                                 bool& nouvelle) {
  if (!TMatiere::Existe(k.Base, matiere)) return false;
  std::uint32_t couleur = TMatiere::GetCouleur(k.Base, matiere);
  // A subject that still has the default colour counts as new. This is read before the dialog,
  // which overwrites couleur with the choice.
  nouvelle = couleur == CouleurMatiereDefaut;
  // On cancel nouvelle is reset, so the caller doesn't take the row for a newly coloured one.
  if (!k.GetServices().ChoisirCouleur(couleur)) {
    nouvelle = false;
    if (k.GenreTri == 1) k.GetServices().TrierListeMatieres();
    return false;
  }
  // The sort follows unless a new subject's colour was set on a row that is not the last.
  const std::uint8_t genreTri = nouvelle && !derniereLigne ? 0 : 1;
  return modifierLigne(k, matiere, genreTri, [&](TNetGenre* t, TResultatParCode** r) {
    return ModifierCouleurMatiere(t, couleur, r);
  });
}

bool ModifierDisciplineMatiereLigne(TContexteListeMatieres& k, std::uint32_t matiere, bool& sansDiscipline) {
  TypeMatiere article;
  std::uint32_t position = 0;
  sansDiscipline = false;
  if (!TMatiere::Lire(k.Base, matiere, article) || !k.GetServices().ChoisirDiscipline(position)) return false;
  TNetGenre* disciplines = TDiscipline::Table(k.Base);
  // The dialog gives a position in index 6, not a discipline number; it is converted here, and 0
  // means that no article stands there.
  const std::uint32_t discipline =
      disciplines != nullptr ? TypeQo::ArticleALaPosition(disciplines->Curseur(), position, 6) : 0;
  if (discipline == 0) return false;
  // Taken from the article read before the change. Numbers 0 and 1 both count as having no
  // discipline, as in cmDiscipline.
  sansDiscipline = article.Discipline < 2;
  const bool fait = modifierLigne(k, matiere, 4, [&](TNetGenre* t, TResultatParCode** r) {
    return ModifierDisciplineMatiere(t, discipline, r);
  });
  if (fait) k.GetServices().SelectionnerMatiereCourante(matiere);
  return fait;
}

std::uint32_t CreerMatiereLigneCreation(TContexteListeMatieres& k, std::string_view texte) {
  // Must come first: it prepares the whole model, and would undo a label or code written before
  // it.
  TMatiere::InitialiserArticle(k.Base, k.Modele);
  const std::string libelle = TexteMatiereRogne(texte);
  EcrireTexteCourt(&k.Modele.Libelle, LongueurLibelleMatiere, libelle);
  if (k.CodesMatieres) EcrireTexteCourt(&k.Modele.Code, LongueurCodeMatiere, CodeDuLibelleMatiere(libelle));
  auto* zok = dynamic_cast<TNetBaseZoK*>(k.Base);
  TNetGenre* table = TMatiere::Table(k.Base);
  if (zok == nullptr || table == nullptr) return 0;
  // The current subject is remembered because creation moves the cursor; it is needed again if the
  // creation is refused.
  const std::uint32_t avant = TypeQo::ArticleCourant(table->Curseur());
  std::uint32_t cree = 0;
  std::string refus;
  {
    // The subject, its mark and its constraints are one change: a refused step leaves no
    // subject behind.
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    TResultatParCode* r = nullptr;
    if (!CreerMatiereSurModele(table, &k.Modele, &r)) {
      Liberer(r);
      refus = traduire("WinAffMatiereNomDejaDansListe");
      transaction.Annuler();
    } else {
      Liberer(r);
      // The created subject is the table's current article at this point. Its number must be read
      // before other calls can move the cursor, and SetExtraitMatiereCourante relies on the same
      // position.
      cree = TypeQo::ArticleCourant(table->Curseur());
      (void)SetExtraitMatiereCourante(k.Base, true);
      if (!k.GetServices().InitialiserContraintesMatiere(k.Base, cree, refus)) {
        transaction.Annuler();
        // From here on cree = 0 is the sign of failure, whichever step refused, and refus holds
        // the text to show. The error is shown after the block, once the transaction is closed.
        cree = 0;
      } else if (TErreur* erreur = transaction.Valider()) {
        refus = erreur->Message();
        Liberer(erreur);
        cree = 0;
      }
    }
  }
  if (cree == 0) {
    montrerRefus(k, refus);
    // The label buffer back to the current subject's label.
    if (avant != 0) (void)TypeQo::AllerA(table->Curseur(), avant);
    EcrireTexteCourt(&k.Modele.Libelle, LongueurLibelleMatiere, TMatiere::GetLibelleCourant(k.Base));
    return 0;
  }
  (void)TypeQo::AllerA(table->Curseur(), cree);
  // With codes in use the new subject is made current, otherwise the displays are only refreshed.
  if (k.CodesMatieres)
    k.GetServices().SelectionnerMatiereCourante(cree);
  else
    k.GetServices().ActualiserAffichages();
  k.Modele = TypeMatiere{};
  return cree;
}

void ModifierEffectifParGroupeSelection(TContexteListeMatieres& k) {
  IServicesListeMatieres& s = k.GetServices();
  if (!s.OngletMatieresCourant()) return;
  // The entry starts from the default group size of this base's subject services. The dialog
  // changes valeur, and cancelling it leaves the subjects as they were.
  std::int64_t valeur = ServicesMatieres(*k.Base->Contexte(), k.Base->GetNumero()).EffectifParGroupeDefaut;
  if (!s.SaisirEffectifParGroupe(valeur)) return;
  modifierSelection(k, "WinAffMatiereConfirmerModifEffectifParGroupeSelection", &ModifierEffectifParGroupeTableauMatieres,
                    EffectifParGroupeSaisi(valeur), 5);
}

void ModifierCouleurSelection(TContexteListeMatieres& k) {
  IServicesListeMatieres& s = k.GetServices();
  if (!s.OngletMatieresCourant()) return;
  TNetGenre* table = TMatiere::Table(k.Base);
  // The dialog opens on the current subject's colour, or on the default one without a table. The
  // chosen colour is then applied to the whole selection, not just to that subject.
  std::uint32_t couleur =
      table != nullptr ? TMatiere::GetCouleur(k.Base, TypeQo::ArticleCourant(table->Curseur())) : CouleurMatiereDefaut;
  if (!s.ChoisirCouleur(couleur)) return;
  modifierSelection(k, "WinAffMatiereConfirmerModifCouleur", &ModifierCouleurTableauMatieres, couleur, 1);
}

void InitialiserChoixMatieres(TContexteListeMatieres& k) {
  // Frees the table of an earlier choice, so calling this again starts with an empty result and
  // leaks nothing.
  LibererChoixMatieres(k);
  TypeQo::CreerTable(k.ResultatChoix, 0, sizeof(TypeResultatChoix), 1);
  // The table handle also serves as the address of its record buffer, so the index columns are
  // given as places in it: the subject at byte 0, the option genre at byte 4. Index 1 thus orders
  // by subject, then by genre.
  auto* tampon = static_cast<std::uint8_t*>(k.ResultatChoix);
  TypeQo::DeclarerIndex(k.ResultatChoix, 1, 2, 1);
  TypeQo::DeclarerColonneIndex(k.ResultatChoix, 1, 1, tampon, 4, &ComparerCardinal);
  TypeQo::DeclarerColonneIndex(k.ResultatChoix, 1, 2, tampon + 4, 4, &ComparerCardinal);
}

void LibererChoixMatieres(TContexteListeMatieres& k) {
  if (k.ResultatChoix != nullptr) TypeQo::DetruireTable(k.ResultatChoix);
  // Cleared so that a second call, for instance from the destructor, does not destroy the table
  // twice. Null also tells the other chooser functions that there is no table.
  k.ResultatChoix = nullptr;
}

std::vector<TypeCandidatMatiere> ResultatChoixMatieres(const TContexteListeMatieres& k) {
  std::vector<TypeCandidatMatiere> resultat;
  if (k.ResultatChoix == nullptr) return resultat;
  const std::uint32_t n = TypeQo::NombreArticles(k.ResultatChoix);
  // Positions run from 1 to n. They are read through index 1, so the result comes out by subject,
  // then option genre, whatever the order of picking.
  for (std::uint32_t p = 1; p <= n; ++p) {
    TypeResultatChoix r;
    if (TypeQo::LireALaPosition(k.ResultatChoix, 1, p, &r) != 0) resultat.push_back({r.Matiere, r.GenreOption, 0});
  }
  return resultat;
}

TypePreparationChoixMatieres PreparerChoixMatieres(const TContexteListeMatieres& k, bool multiSelection,
                                                   std::int32_t lignes, bool option, bool optionsEleves) {
  TypePreparationChoixMatieres p;
  p.MultiSelection = multiSelection;
  p.Lignes = lignes;
  p.Option = option;
  if (k.AffichageCompatibiliteMEF) p.Colonnes.push_back({"CompatibiliteMEF", 30});
  if (k.CodesMatieres) p.Colonnes.push_back({"Code", 60});
  p.Colonnes.push_back({"Libelle", 200});
  // Compatibility display alone is enough for this column; otherwise option genres, an option and
  // the pupils' options are needed together. With codes on and the rest off, the columns are Code
  // 60 and Libelle 200.
  if (k.AffichageCompatibiliteMEF || (k.GenresOptionsMatieres && option && optionsEleves))
    p.Colonnes.push_back({"4", 30});
  p.OptionsListe = multiSelection ? "AvecMultiSelec, AvecModification" : "AvecModification";
  p.OptionsGrille = "goFixedHorzLine, goHorzLine, goThumbTracking";
  return p;
}

int ChoisirMatieres(TContexteListeMatieres& k, const std::vector<TypeCandidatMatiere>& candidats,
                    bool multiSelection, std::int32_t lignes, bool option, bool optionsEleves) {
  // Without the table there is nowhere to store the picks, so the dialog is not shown and 2 is
  // returned.
  if (k.ResultatChoix == nullptr) return 2;
  std::vector<std::size_t> choisies;
  const int resultat = k.GetServices().MontrerChoixMatieres(
      PreparerChoixMatieres(k, multiSelection, lignes, option, optionsEleves), candidats, choisies);
  // Only the answer 1 stores the picks; any other is passed back with the table unchanged. Records
  // are added to those already there, so picks from several calls accumulate until the table is
  // initialised again.
  if (resultat == 1)
    for (const std::size_t ligne : choisies) {
      // The picks are row indexes into candidats, counted from 0; one past the end is ignored.
      if (ligne >= candidats.size()) continue;
      const TypeResultatChoix r{candidats[ligne].Matiere, candidats[ligne].GenreOption};
      (void)TypeQo::AjouterDepuisTampon(k.ResultatChoix, &r);
    }
  return resultat;
}

std::string TexteGenreOptionMatiere(std::uint32_t genre) {
  static const char* const textes[] = {"", "(S)", "(O)", "(F)", "(N)", "(X)"};
  // The bound is the last index of textes and has to follow it if a text is added. Genre 2 gives
  // "(O)", genre 6 an empty text.
  return genre <= 5 ? textes[genre] : std::string();
}

std::uint32_t TFamillesAffichees::Famille(std::uint8_t mode, std::uint8_t genre) const {
  // find is used so that asking about an unknown mode adds no entry; the answer is then 0, which
  // the callers take as no family.
  const auto it = ParMode.find(mode);
  return it != ParMode.end() && genre < GenresFamillesAffichees ? it->second[genre] : 0;
}

void TFamillesAffichees::Choisir(std::uint8_t mode, std::uint8_t genre, std::uint32_t famille) {
  if (genre < GenresFamillesAffichees) ParMode[mode][genre] = famille;
}

std::uint32_t FamilleAfficheeMatieres(const TContexteListeMatieres& k) {
  return k.Familles != nullptr ? k.Familles->Famille(k.ModeListe, k.GenreAffichage) : 0;
}

std::string NomSousFamilleMatiere(TNetBase* base, std::uint32_t famille, std::uint32_t matiere) {
  if (famille == 0 || matiere == 0) return {};
  TypeRelationFamille relation;
  // Two steps lead to the name: the relation between family and subject gives the sub-family
  // number, and that article gives the text. A missing link at either step yields an empty name.
  const std::uint32_t numero = ChercherRelationFamille(base, famille, matiere);
  if (numero == 0 || !LireRelationFamille(base, numero, relation)) return {};
  TNetGenre* sousFamilles = TableSousFamille(base);
  TypeSousFamille sousFamille;
  if (sousFamilles == nullptr || relation.SousFamille == 0 || !sousFamilles->Existe(relation.SousFamille) ||
      TypeQo::LireArticle(sousFamilles->Curseur(), relation.SousFamille, &sousFamille) == 0)
    return {};
  return LireTexteCourt(&sousFamille.Nom);
}

// The index in this array is the column number, and DescriptionsColonnesMatieres uses the same
// numbering: a column moved in one must be moved in the other.
const std::array<const char*, NombreColonnesMatieres> ColonnesMatieres{
    "ColMatiereBidon",      "ColMatiereCouleur",           "ColMatiereCode",   "ColMatiereLibelle",
    "ColMatiereDiscipline", "ColMatiereEffectifParGroupe", "ColMatiereFamille"};

std::int32_t NumeroColonneMatiere(std::string_view identifiant) {
  for (std::size_t c = 0; c < ColonnesMatieres.size(); ++c)
    if (identifiant == ColonnesMatieres[c]) return static_cast<std::int32_t>(c);
  return -1;
}

namespace {

TypeMatiere cmArticle(const TLigneColonnesMatieres& l) {
  TypeMatiere m;
  // A row without a list, or whose subject can't be read, gives a cleared article, so the column
  // functions show empty values instead of failing.
  if (l.Liste == nullptr || !TMatiere::Lire(l.Liste->Base, l.Matiere, m)) m = TypeMatiere{};
  return m;
}

std::int32_t cmCouleur(TLigneColonnesMatieres& l) { return static_cast<std::int32_t>(cmArticle(l).CouleurMatiere); }
std::string cmCode(TLigneColonnesMatieres& l) {
  const TypeMatiere m = cmArticle(l);
  return LireTexteCourt(&m.Code);
}
std::string cmLibelle(TLigneColonnesMatieres& l) {
  const TypeMatiere m = cmArticle(l);
  return LireTexteCourt(&m.Libelle);
}
std::string cmDiscipline(TLigneColonnesMatieres& l) {
  const std::uint32_t discipline = cmArticle(l).Discipline;
  // This return also covers rows without a list: their cleared article has no discipline, so
  // l.Liste is not used below.
  if (discipline < 2) return {};
  TNetBase* base = l.Liste->Base;
  // The discipline service supplies the text when the context has one; otherwise it is built from
  // the table as name, space and label.
  if (base->Contexte() != nullptr)
    if (IDisciplinesMatieres* d = ServicesMatieres(*base->Contexte(), base->GetNumero()).Disciplines)
      return d->CodeEtLibelle(discipline);
  TypeDiscipline article;
  if (!TDiscipline::LireArticle(base, discipline, article)) return {};
  return LireTexteCourt(&article.Nom) + " " + LireTexteCourt(&article.Libelle);
}
std::int32_t cmNEffectif(TLigneColonnesMatieres& l) { return static_cast<std::int32_t>(cmArticle(l).EffectifParGroupe); }
std::string cmEffectif(TLigneColonnesMatieres& l) {
  // Zero is shown as a dash, while cmNEffectif still provides the number itself.
  const std::int32_t n = cmNEffectif(l);
  return n == 0 ? std::string("-") : std::to_string(n);
}
std::string cmFamille(TLigneColonnesMatieres& l) {
  return l.Liste != nullptr ? NomSousFamilleMatiere(l.Liste->Base, FamilleAfficheeMatieres(*l.Liste), l.Matiere)
                            : std::string();
}

bool cmAppliquerCouleur(TLigneColonnesMatieres& l) {
  return ModifierCouleurMatiereLigne(*l.Liste, l.Matiere, l.DerniereLigne, l.Drapeau);
}
// Passes false for trier, as the label does: the list is not sorted by the edit itself, so the row
// keeps its place.
bool cmAppliquerCode(TLigneColonnesMatieres& l) { return ModifierCodeMatiereLigne(*l.Liste, l.Matiere, l.ValeurSaisie, false); }
bool cmAppliquerLibelle(TLigneColonnesMatieres& l) {
  return ModifierLibelleMatiereLigne(*l.Liste, l.Matiere, l.ValeurSaisie, false);
}
bool cmCreerLibelle(TLigneColonnesMatieres& l) {
  // The new number is written back into the row, which from then on stands for the created
  // subject; 0 means the creation was refused.
  l.Matiere = CreerMatiereLigneCreation(*l.Liste, l.ValeurSaisie);
  return l.Matiere != 0;
}
bool cmAppliquerDiscipline(TLigneColonnesMatieres& l) {
  return ModifierDisciplineMatiereLigne(*l.Liste, l.Matiere, l.Drapeau);
}
bool cmAppliquerEffectif(TLigneColonnesMatieres& l) {
  return ModifierEffectifParGroupeLigne(*l.Liste, l.Matiere, l.ValeurSaisie, l.Drapeau);
}

using DM = TDescriptionColonneMatiere;

}  // namespace

// Indexed by column number. A null function means the column lacks that ability: only the label
// can create a subject, and the family column has no function to apply an edit. Column 0 has an
// empty description.
const std::array<TDescriptionColonneMatiere, NombreColonnesMatieres> DescriptionsColonnesMatieres{{
    /* 0 */ DM{},
    /* 1 */ DM{AlignementGauche, nullptr, &cmCouleur, nullptr, nullptr, &cmAppliquerCouleur, EditionSpecifique, 0, 0},
    /* 2 */ DM{AlignementGauche, &cmCode, nullptr, nullptr, nullptr, &cmAppliquerCode, EditionTexte, LongueurCodeMatiere, 0},
    /* 3 */ DM{AlignementGauche, &cmLibelle, nullptr, nullptr, &cmCreerLibelle, &cmAppliquerLibelle, EditionTexte,
               LongueurLibelleMatiere, 0},
    /* 4 */ DM{AlignementGauche, &cmDiscipline, nullptr, nullptr, nullptr, &cmAppliquerDiscipline, EditionChoixListe, 0, 0},
    /* 5 */ DM{AlignementDroite, &cmEffectif, &cmNEffectif, nullptr, nullptr, &cmAppliquerEffectif, EditionTexte, 3, 0},
    /* 6 */ DM{AlignementGauche, &cmFamille, nullptr, nullptr, nullptr, nullptr, EditionSpecifique, 0, 0},
}};

std::string TexteColonneMatiere(TLigneColonnesMatieres& l, std::int32_t colonne) {
  return TexteColonne(DescriptionColonne(DescriptionsColonnesMatieres, colonne), l);
}

std::uint8_t MarqueTriCoursApresMatiere(std::string_view colonne1, std::string_view colonne2) {
  const auto matiere = [](std::string_view c) {
    // An empty name is ruled out first, so an unset sort column can't match.
    return !c.empty() && (c == ColonnesCours[ColCoursMatiere].Identifiant || c == ColonnesCours[ColCoursCouleur].Identifiant);
  };
  // The first sort column contributes 2 and the second 4: subject or colour in both gives 6, in
  // the second alone 4, in neither 0.
  std::uint8_t marque = 0;
  if (matiere(colonne1)) marque = 2;
  if (matiere(colonne2)) marque = static_cast<std::uint8_t>(marque + 4);
  return marque;
}

}  // namespace brevanor
