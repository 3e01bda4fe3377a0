/*
 * Carries out the edits of the student list: cell entries, the creation row, changes to a whole
 * selection, and joining or leaving a class or a part. Student number 0 stands for the creation
 * row, whose name, first name and date gather in Contenu.Creation until the sex entry creates the
 * student. Edits stop without writing when Consultation() is true. Choices and confirmations pass
 * through Dialogues before the write they concern, so a cancelled dialogue leaves the base as it
 * was. The list and displays are refreshed after the writes.
 */
#include "ui/resources/models/ActionsEleves.h"

#include <cmath>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/Regimes.h"
#include "model/courses/Classes.h"
#include "model/courses/ElevesRecherche.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"
#include "platform/Texte.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

constexpr std::uint8_t acelGenreClasse = 2, acelGenrePartie = 3;
constexpr std::uint8_t acelAffichageClasses = 3, acelAffichageGroupes = 5;

std::string acelTexteDate(double date) {
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, date);
}

// Removes spaces and tabs anywhere in the text and raises only the letters a to z, so " f "
// becomes "F" while accented letters pass unchanged.
std::string acelMajusculesSansBlancs(std::string_view texte) {
  std::string t;
  for (const char c : texte)
    if (c != ' ' && c != '\t') t += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return t;
}

// Number 0 is turned away before the read because it denotes the creation row, which has no
// record.
bool acelLire(TNetBase* base, std::uint32_t eleve, TypeEleve& e) { return eleve != 0 && TEleve::LireArticle(base, eleve, e); }

}  // namespace

// Finds the group that students would be added to and whether the selection allows it. The one
// accepted case is a single selected component that is a part; several elements, a class or a bare
// group set Refus, which AjouterElevesViaParties then explains. With no current row, or no
// container and no selection, g is returned with its defaults.
TGroupeCibleEleves GroupeCibleAjoutEleves(TNetBase* base, const TEtatAffichageGroupes& etat) {
  TGroupeCibleEleves g;
  if (!etat.Courant) return g;
  g.PlusieursElements = etat.Selection.size() > 1;
  if (etat.AvecConteneur) {
    g.Groupe = etat.GroupeConteneur;
    g.Refus = !(etat.Composante != 0 && etat.GenreComposante == acelGenrePartie && !g.PlusieursElements);
    return g;
  }
  if (etat.Selection.empty()) return g;
  // A group row's item is its group; a component row's carries its relation in the high bits.
  const std::uint32_t item = etat.Selection.front();
  // An item of 0x00050012 means group 0x12, that is 18, and relation 5. Only the first selected
  // item is decoded, which is enough because several items are refused anyway.
  g.Groupe = item & 0xFFFFu;
  std::uint8_t genre = 0;
  // A relation number of 0 or an unreadable relation leaves genre at 0, which is not a part, so
  // the row is refused.
  if (TypeRelationGroupeComposante r; (item >> 16) != 0 && TRelationGroupeComposante::Lire(base, item >> 16, r))
    genre = r.GenreComposante;
  g.Refus = !(genre == acelGenrePartie && !g.PlusieursElements);
  return g;
}

TListeGenre LignesChoixRegime(TNetBase* base, bool sortie) {
  TListeGenre lignes = sortie ? TRegimeSortie::RemplirListe(base) : TRegime::RemplirListe(base);
  const std::uint32_t vide = sortie ? TRegimeSortie::NumeroVide(base) : TRegime::NumeroVide(base);
  // Only the label of the empty regime is replaced. Its number stays, so choosing that row still
  // hands back the number of the empty regime.
  for (auto& [texte, numero] : lignes)
    if (numero == vide) texte = TraduireOuCle(sortie ? "WinAffEleveSansRegimeSortie" : "WinAffEleveSansRegime");
  return lignes;
}

// Answers whether the student ends up in the class, not merely whether the assignment call
// succeeded: the class is read again afterwards. A student already there counts as success without
// any write. No message callback is passed, so the refusal is told once, below.
bool IDialoguesActionsEleves::ChangerClasse(TNetBase* base, std::uint32_t eleve, std::uint32_t classe, bool) {
  if (TRelationRessourceEleve::ClasseDEleve(base, eleve) == classe) return true;
  if (AffecterEleveAvecMessage(base, acelGenreClasse, classe, eleve, nullptr) &&
      TRelationRessourceEleve::ClasseDEleve(base, eleve) == classe)
    return true;
  Informer(TraduireOuCle("FicAffChangementClasseChangementRefuse"), {});
  return false;
}

void TActionsEleves::Refuser(const std::string& cle) {
  Dialogues.Bip();
  Dialogues.Informer(TraduireOuCle(cle), {});
}

// Number 0 reads the creation model, any other number the stored record, and an unreadable record
// gives an empty text. Every code but Prenom returns the name.
std::string TActionsEleves::TexteInitial(std::uint32_t eleve, std::uint8_t code) const {
  TypeEleve e = Contenu.Creation;
  if (eleve != 0 && !acelLire(Contenu.GetBase(), eleve, e)) return {};
  return code == coleleves::Prenom ? LireTexteCourt(&e.Prenom) : LireTexteCourt(&e.Nom);
}

// A date of 0 means none is known, and today is offered in its place. TerminerDateNaissance turns
// today back into 0, so confirming the offered value unchanged stores no date.
double TActionsEleves::DateInitiale(std::uint32_t eleve) const {
  TypeEleve e;
  const double date = eleve == 0 ? Contenu.Creation.Date : (acelLire(Contenu.GetBase(), eleve, e) ? e.Date : 0);
  return date != 0 ? date : AujourdhuiEleves(Contenu.GetBase());
}

TReponseEditionEleve TActionsEleves::TerminerNom(std::uint32_t eleve, std::string_view texte) {
  const std::string nom = platform::PremiersCaracteres(texte, LongueurNomEleve);
  // The text is cut to LongueurNomEleve before this test. An empty name is dropped without a
  // message, whereas TerminerPrenom lets an empty first name through.
  if (nom.empty() || Consultation()) return {};
  if (eleve == 0) {
    EcrireTexteCourt(&Contenu.Creation.Nom, LongueurNomEleve, nom);
    return {true, true};
  }
  // The edited row's student, whatever the selection holds.
  const bool fait = TEleve::ModifierNomSur(Contenu.GetBase(), eleve, nom);
  if (!fait) Refuser("WinAffEleveDejaDansListe");
  ActualiserListe();
  return {fait, false};
}

TReponseEditionEleve TActionsEleves::TerminerPrenom(std::uint32_t eleve, std::string_view texte) {
  if (Consultation()) return {};
  const std::string prenom = platform::PremiersCaracteres(texte, LongueurNomEleve);
  if (eleve == 0) {
    EcrireTexteCourt(&Contenu.Creation.Prenom, LongueurNomEleve, prenom);
    return {true, true};
  }
  if (!TEleve::ModifierPrenomSur(Contenu.GetBase(), eleve, prenom)) Refuser("WinAffEleveDejaDansListe");
  ActualiserListe();
  return {true, false};
}

TReponseEditionEleve TActionsEleves::TerminerDateNaissance(std::uint32_t eleve, double date) {
  if (Consultation()) return {};
  const double aujourdhui = AujourdhuiEleves(Contenu.GetBase());
  // The time of day is cut off first so that the comparison with today works on whole days, and 0
  // is set before the range test so that it passes as valid.
  date = std::floor(date);
  if (date == aujourdhui) date = 0;  // today means no date
  // After the floor, the accepted dates run from 0 up to the day before today. -0.5 has become -1
  // and is refused; the negated comparison also refuses a NaN, which a plain date <= -1 would let
  // through.
  if (date > aujourdhui || !(date > -1)) {
    Dialogues.Bip();
    Dialogues.Informer(acelTexteDate(date) + " " + TraduireOuCle("WinAffEleveNEstPasDateValide"), {});
    return {};
  }
  if (eleve == 0) {
    Contenu.Creation.Date = date;
    return {true, true};
  }
  TypeEleve e;
  if (!acelLire(Contenu.GetBase(), eleve, e)) return {};
  bool fait = true;
  // An unchanged date skips the write and still counts as done.
  if (date != e.Date) {
    fait = TEleve::ModifierDateSur(Contenu.GetBase(), eleve, date);
    if (!fait) Refuser("WinAffEleveDejaDansListe");
  }
  ActualiserListe();
  return {fait, false};
}

TReponseEditionEleve TActionsEleves::BasculerSexe(std::uint32_t eleve) {
  TNetBase* base = Contenu.GetBase();
  TNetGenre* t = base != nullptr ? TEleve::Table(base) : nullptr;
  TypeEleve e;
  if (Consultation() || t == nullptr || !acelLire(base, eleve, e)) return {};
  bool fait = false;
  {
    // ModifierSexe receives no student number, so the table must first be moved to the student; if
    // AllerA fails nothing is written. The inner block ends the life of garde before the list is
    // refreshed.
    const TPositionGardee garde(t);
    fait = t->AllerA(eleve) && TEleve::ModifierSexe(base, e.Sexe == 0);
  }
  ActualiserListe();
  return {fait, false};
}

// This is the last step of the creation row: it checks the letter, completes Contenu.Creation and
// creates the student from it. The name, first name and date must therefore have been entered
// before.
TReponseEditionEleve TActionsEleves::TerminerSexeCreation(std::string_view texte) {
  if (Consultation()) return {};
  const std::string sexe = acelMajusculesSansBlancs(texte);
  if (sexe != "M" && sexe != "F") {
    Dialogues.Bip();
    Dialogues.Informer(std::string(texte) + " " + TraduireOuCle("WinAffEleveNEstPasValide"), {});
    return {};
  }
  TNetBase* base = Contenu.GetBase();
  Contenu.Creation.Sexe = sexe == "F" ? 1 : 0;
  // On refusal the creation model is not reset, so the user can correct the name or date and try
  // again without typing the rest.
  if (!TEleve::CreerSurModele(base, Contenu.Creation)) {
    Refuser("WinAffEleveDejaDansListe");
    return {};
  }
  // The number of the new student is read from the table's current record, so this must follow the
  // creation directly, before another call moves the cursor.
  const std::uint32_t cree = TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
  (void)SetExtraitEleve(base, cree, true);
  (void)OublierFiltreEleves(Contenu, OubliFiltreCreation);
  Contenu.GetBase()->OuvrirSession();  // the new student's mark is saved with the base
  Contenu.Servir().SignalerModification();
  // The model is emptied only now that the student exists, ready for the next creation, and before
  // the list is redrawn.
  Contenu.ReinitialiserCreation();
  ActualiserListe();
  Contenu.Servir().ActualiserAffichages();
  return {true, false};
}

TReponseEditionEleve TActionsEleves::EditerClasse(std::uint32_t eleve) {
  TNetBase* base = Contenu.GetBase();
  TypeEleve e;
  if (Consultation() || !acelLire(base, eleve, e)) return {};
  std::uint32_t classe = 0;
  if (!Dialogues.ChoisirClasse(classe)) return {};
  const std::uint32_t avant = TRelationRessourceEleve::ClasseDEleve(base, eleve);
  // The delegate question comes only when the class really changes, and before any write;
  // answering no leaves the student and the delegate role untouched.
  if (classe != avant && e.EstDelegue == 1 && !Dialogues.Demander(TraduireOuCle("FicAffElevesSupprimerDelegues")))
    return {};
  // Both 0 and the number of the empty class mean "no class". They lead to the removal, which runs
  // only if the student had a class.
  if (classe != 0 && classe != TAccesClasses::NumeroVide(base)) {
    if (classe != avant) (void)OublierFiltreEleves(Contenu, OubliFiltreChangementClasse);
    (void)Dialogues.ChangerClasse(base, eleve, classe, true);
  } else if (avant != 0) {
    (void)SupprimerClasseDEleve(base, eleve, false, true);
  }
  ActualiserListe();
  // The second flag tells that the student had no class before the edit, which is why avant is
  // read ahead of the change.
  return {true, avant == 0};
}

TReponseEditionEleve TActionsEleves::EditerRegime(std::uint32_t eleve, bool sortie) {
  TNetBase* base = Contenu.GetBase();
  TypeEleve e;
  if (Consultation() || !acelLire(base, eleve, e)) return {};
  std::uint32_t regime = 0;
  if (!Dialogues.ChoisirRegime(sortie, regime)) return {};
  // The former regime comes from the record read before the change; the answer uses it to tell
  // whether the student had the empty regime until now.
  const std::uint32_t avant = sortie ? e.InfosScolarite[0].RegimeSortie : e.InfosScolarite[0].Regime;
  const std::uint32_t vide = sortie ? TRegimeSortie::NumeroVide(base) : TRegime::NumeroVide(base);
  const bool fait = sortie ? TEleve::ModifierRegimeSortieSur(base, eleve, regime, 0)
                           : TEleve::ModifierRegimeSur(base, eleve, regime, 0);
  if (fait) ActualiserListe();
  return {fait, avant == vide};
}

// Asks for the class once and applies it to all the students given; 0 or the empty class takes
// them out of their classes instead.
void TActionsEleves::ModifierClasseSelection(const std::vector<std::uint32_t>& eleves) {
  if (Consultation() || eleves.empty()) return;
  std::uint32_t classe = 0;
  if (!Dialogues.ChoisirClasse(classe)) return;
  TNetBase* base = Contenu.GetBase();
  const bool vide = classe == 0 || classe == TAccesClasses::NumeroVide(base);
  bool changee = false;
  // One transaction for the whole selection: an exception takes every change back.
  ExecuterEnTransactionListes(base, [&] {
    for (std::uint32_t eleve : eleves) {
      const std::uint32_t avant = TRelationRessourceEleve::ClasseDEleve(base, eleve);
      if (!vide) {
        // ChangerClasse stands first in the condition, so it runs for each student, even one
        // already in the class. Its last argument is true only for a selection of one. changee
        // needs a success and a different former class, so students who were already there do not
        // count.
        if (Dialogues.ChangerClasse(base, eleve, classe, eleves.size() == 1) && avant != classe) changee = true;
      } else if (avant != 0) {
        (void)SupprimerClasseDEleve(base, eleve, false, true);
      }
    }
  });
  // The filter is forgotten once, after the transaction, and only if a student entered another
  // class; removals alone leave it in place.
  if (changee) (void)OublierFiltreEleves(Contenu, OubliFiltreChangementClasse);
  Contenu.Servir().ActualiserListeCourante();
  Contenu.Servir().ActualiserAffichages();
}

void TActionsEleves::ModifierRegimeSelection(const std::vector<std::uint32_t>& eleves, bool sortie) {
  if (Consultation() || eleves.empty()) return;
  std::uint32_t regime = 0;
  if (!Dialogues.ChoisirRegime(sortie, regime)) return;
  TArrayOfNumero numeros;
  for (std::uint32_t e : eleves) (void)numeros.Ajouter(e);
  TNetBase* base = Contenu.GetBase();
  // The numbers go to the model in one array, so the whole selection is handled by a single call
  // instead of one per student.
  if (sortie)
    (void)TEleve::ModifierRegimeSortieTableau(base, &numeros, regime, 0);
  else
    (void)TEleve::ModifierRegimeTableau(base, &numeros, regime, 0);
  Contenu.Servir().ActualiserListeCourante();
}

void TActionsEleves::SupprimerElevesSelectionnes(const std::vector<std::uint32_t>& eleves) {
  if (Consultation() || eleves.empty()) return;
  // The confirmation covers the whole selection; a no returns before the array is built.
  if (!Dialogues.Demander(TraduireOuCle("WinEleveVoulezVousSupprimerSelec"))) return;
  TArrayOfNumero numeros;
  for (std::uint32_t e : eleves) (void)numeros.Ajouter(e);
  (void)TEleve::SupprimerTableau(Contenu.GetBase(), &numeros, false);
  ActualiserListe();
  Contenu.Servir().ActualiserAffichages();
}

bool TActionsEleves::EnleverEleveDeSaClasse(std::uint32_t eleve) {
  TNetBase* base = Contenu.GetBase();
  TypeEleve e;
  if (Consultation() || !acelLire(base, eleve, e)) return false;
  const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, eleve);
  // A student without a class has no link to look up, and a link of 0 ends the method before any
  // question is asked.
  const std::uint32_t lien = classe != 0 ? TRelationRessourceEleve::Numero(base, acelGenreClasse, classe, eleve) : 0;
  if (lien == 0) return false;
  // For a delegate the warning is put in front of the removal question, so one answer covers both.
  std::string question = e.EstDelegue == 1 ? TraduireOuCle("WinEleveSupprimerDelegues") + " " : std::string();
  question += TraduireOuCle("WinEleveSupprimerEleveDeSaClasse");
  if (!Dialogues.Demander(question)) return false;
  return SupprimerRelationRessourceEleve(base, lien, false, true, true);
}

bool TActionsEleves::EnleverEleveDeLaPartie(std::uint32_t eleve, std::uint32_t partie) {
  TNetBase* base = Contenu.GetBase();
  // The link joins this student to this part; without one there is nothing to remove and no
  // question is asked.
  const std::uint32_t lien = TRelationRessourceEleve::Numero(base, acelGenrePartie, partie, eleve);
  if (Consultation() || lien == 0) return false;
  if (!Dialogues.Demander(TraduireOuCle("WinEleveSupprimerEleveDeLaPartie"))) return false;
  return SupprimerRelationRessourceEleve(base, lien, false, true, true);
}

bool TActionsEleves::AjouterEleveALaPartie(std::uint32_t eleve, std::uint32_t partie) {
  TNetBase* base = Contenu.GetBase();
  if (Consultation() || !TEleve::Existe(base, eleve)) return false;
  const std::string nom = TAccesPartiesDeClasse::GetNomFormate(base, partie, 1);
  // Membership is checked before the question, so a student already in the part gets only the
  // notice and no second relation is attempted.
  if (TRelationRessourceEleve::Numero(base, acelGenrePartie, partie, eleve) != 0) {
    Dialogues.Informer(Formater(TraduireOuCle("WinAffEleveAjouterEleveAppartientALaPartie"), {nom}),
                       TraduireOuCle("WinAffEleveAjoutImpossible"));
    return false;
  }
  if (!Dialogues.Demander(Formater(TraduireOuCle("WinAffEleveAjouterEleveALaPartie"), {nom}))) return false;
  return AffecterEleveAvecMessage(base, acelGenrePartie, partie, eleve,
                                  [this](const std::string& texte) { Dialogues.Informer(texte, {}); });
}

void TActionsEleves::AjouterElevesViaParties(bool ligneCreation, std::uint8_t genreAffichageCourant,
                                             const TGroupeCibleEleves& groupe, std::uint32_t cible,
                                             std::uint8_t genreCible) {
  TNetBase* base = Contenu.GetBase();
  if (Consultation()) return;
  if (TEleve::Nombre(base) == 0) {
    Dialogues.Informer(TraduireOuCle("WinAffElevePasEleve"), {});
    return;
  }
  // The reasons are tried from the most specific: several elements selected, then a group with no
  // component, then one with components but no part among them. What remains is a group that has
  // parts while none is selected, which keeps the first key.
  if (groupe.Refus) {
    const char* cle = "WinAffEleveSelectionnezUnePartieComposantLeGroupe";
    if (groupe.PlusieursElements)
      cle = "WinAffEleveSelectionnerUneSeulePartieDUnGroupe";
    else if (TRelationGroupeComposante::NombreComposantesGroupe(base, groupe.Groupe) == 0)
      cle = "WinAffEleveAffecterCommeComposanteDuGroupeDesParties";
    else if (TRelationGroupeComposante::NombreComposantesGroupeDeGenre(base, groupe.Groupe, acelGenrePartie) == 0)
      cle = "WinAffEleveAffectationDElevesAuxClassesComposantLeGroupe";
    Dialogues.Informer(TraduireOuCle(cle), TraduireOuCle("WinAffEleveTitreAjoutDElevesAuGroupeViaLesParties"));
    return;
  }
  // The target is remembered even when the next line returns, so it holds without a creation row;
  // a refusal above leaves the former target in place.
  Cible = {true, cible, genreCible};
  if (!ligneCreation || cible == 0 || (genreCible != acelGenreClasse && genreCible != acelGenrePartie)) return;
  std::vector<std::uint32_t> eleves;
  if (!Dialogues.SelectionnerEleves(Cible, eleves)) return;
  // The chosen students are assigned only in these two displays. In any other display the choice
  // changes nothing here, though the refreshes below still run.
  if (genreAffichageCourant == acelAffichageClasses || genreAffichageCourant == acelAffichageGroupes) {
    for (std::uint32_t eleve : eleves) {
      // A number with no record is skipped so that the remaining students are still assigned.
      if (!TEleve::Existe(base, eleve)) continue;
      if (genreCible == acelGenreClasse)
        (void)Dialogues.ChangerClasse(base, eleve, cible, eleves.size() == 1);
      else
        (void)AffecterEleveAvecMessage(base, acelGenrePartie, cible, eleve,
                                       [this](const std::string& texte) { Dialogues.Informer(texte, {}); });
    }
  }
  Dialogues.ActualiserAffichageCourant();
  Dialogues.ActualiserFenetreListe(1);
}

}  // namespace brevanor
