/*
 * Builds the application's set of work groups from declaration tables and keeps it current. The
 * constructor fills a registry of named handlers; CreerGroupesDeTravail then hands the table of
 * each key to DeclarerGroupe, which binds the names and conditions found there to groups, tabs and
 * displays. Once built, the state handlers read the set's context through ContexteAffichages,
 * while activations are reported to Valeurs. ActiverAffichage changes the current display,
 * refreshing the tree and the controls as the change requires, and falls back on a default list
 * when the target is unavailable.
 */
#include "app/windows/GroupesDeTravailZOK.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/application/GroupesDeTravail.h"
#include "platform/Collation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/controls/ChoixPeriodes.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/Kit.h"

namespace brevanor {
namespace {

QString groupesTexte(const TTexteAffichage& t) { return QString::fromStdString(t.Texte()); }

// Returns a copy of the handler, so the object that receives it no longer depends on the registry.
// A name registered with an empty function is refused like an unknown one, and ou tells which
// table row is at fault.
template <class M>
typename M::mapped_type groupesGestionnaire(const M& registre, const char* nom, const std::string& ou) {
  const auto it = registre.find(std::string_view(nom));
  if (it == registre.end() || !it->second)
    throw std::invalid_argument("Gestionnaire \"" + std::string(nom) + "\" inconnu (" + ou + ")");
  return it->second;
}

// The common veto, then the named one when the table gives it.
TSurAutorisationActivation groupesDemande(const TRegistreGestionnaires& registre, const char* nom,
                                          TSurAutorisationActivation commune, const std::string& ou) {
  // Without a name the common veto is returned as it is, possibly empty.
  if (!nom) return commune;
  TSurAutorisationActivation propre = groupesGestionnaire(registre.Demandes, nom, ou);
  if (!commune) return propre;
  return [commune = std::move(commune), propre = std::move(propre)](TObjetAffichage* o, std::uint8_t v, bool& a) {
    commune(o, v, a);
    // The named check runs only on a request still accepted. One that assigns the answer outright,
    // as "ExclusiviteRepartition" does, therefore cannot turn a common refusal back into an
    // acceptance.
    if (a) propre(o, v, a);
  };
}

// The state handler of a work group, in the work-group shape.
TSurMiseAJour groupesEtatGroupe(const TConditionAffichage& condition) {
  // The condition is captured by reference: the declaration that holds it must outlive the work
  // group using this handler.
  return [&condition](TContexteMAJArborescence& contexte, TObjetAffichage* objet, bool& change) {
    FormeEtatGroupe(contexte, objet, condition.Vraie(ContexteAffichages(objet)), change);
  };
}

// The state handler of a tab or display, in the tab-and-display shape.
TSurMiseAJour groupesEtatElement(const TConditionAffichage& condition) {
  return [&condition](TContexteMAJArborescence&, TObjetAffichage* objet, bool& change) {
    FormeEtatElement(objet, condition.Vraie(ContexteAffichages(objet)), change);
  };
}

// Made current without notification and without asking (a default at declaration).
void groupesRendreCourant(TObjetAffichage* objet) {
  TEtatAffichages* etat = ContexteKit() ? ContexteKit()->EtatAffichages.get() : nullptr;
  // The earlier value is put back afterwards rather than false, so a caller that had already
  // suspended the questions keeps them suspended.
  const bool avant = etat && etat->SansQuestionActivation;
  if (etat) etat->SansQuestionActivation = true;
  const bool fait = objet->Activer(false, 0);
  if (etat) etat->SansQuestionActivation = avant;
  // When Activer refuses, the default is still imposed directly on the collection.
  if (!fait && objet->Collection) objet->Collection->SetCourant(objet);
}

// One row of a table once read: its notes and handlers, before anything is made.
struct TLigneGroupeLue {
  // Points into the declaration's rows, which stay in place during the two passes of
  // DeclarerGroupe.
  const TLigneAffichage* Ligne = nullptr;
  TNotesAffichage Notes;
  TSurAutorisationActivation Demande;
  TSurMiseAJour Etat;
  bool NouvelOnglet = false;
  TNotesOnglet NotesOnglet;
  TSurActivation ActivationOnglet;
  // Kept as a name, not as a handler: the final veto also wraps the one the tab carries, and the
  // tab does not exist yet at reading time.
  const char* DemandeOnglet = nullptr;
};

}  // namespace

// Overwrites change instead of adding to it, so a handler with another reason for change must
// combine it after this call. Example: with the condition true, unloading the base takes the sum
// from 2 to 1, which is a change although the group stays visible.
void FormeEtatGroupe(const TContexteMAJArborescence& maj, TObjetAffichage* objet, bool condition, bool& change) {
  const int avant = int{objet->Visible} + int{objet->Actif};
  objet->Visible = condition;
  objet->Actif = condition && maj.BaseChargee;
  change = int{objet->Visible} + int{objet->Actif} != avant;
}

void FormeEtatElement(TObjetAffichage* objet, bool condition, bool& change) {
  const bool avant = objet->Visible;
  objet->Visible = objet->Actif = condition;
  // Only the presence is compared: an object that was visible but inactive becomes active here
  // without a change being reported.
  change = objet->Visible != avant;
}

// Throws for an object outside such a set, so handlers can use the reference without testing it.
const IContexteAffichages& ContexteAffichages(const TObjetAffichage* objet) {
  TGroupesDeTravailZOK* groupes = TGroupesDeTravailZOK::DeObjet(objet);
  if (!groupes) throw std::logic_error("Objet d'affichage hors d'un ensemble de groupes de travail");
  return groupes->Contexte();
}

// --- Displays, tabs, work groups ----------------------------------------------------------------

TAffichageZOK::~TAffichageZOK() = default;
TAffichageZOKTabs::~TAffichageZOKTabs() = default;
TOngletZOK::~TOngletZOK() = default;

// Tells Valeurs the genre of the tab, not its key; a tab outside a set reports nothing. Through
// the common "ActiverOnglet" it is reached with a nonzero value only.
void TOngletZOK::Activation(std::uint8_t valeur) {
  if (TGroupesDeTravailZOK* groupes = TGroupesDeTravailZOK::DeObjet(this))
    groupes->Valeurs.OngletActive(GenreOnglet, valeur != 0);
}

TGroupeDeTravailZOK::~TGroupeDeTravailZOK() {
  // Serves a group freed while its set lives on. When the set itself is being destroyed, its
  // destructor has already emptied this handler, so it does not run twice.
  if (SurDesactivation) SurDesactivation(this, 0);
}

TGroupeDeTravailGEP::~TGroupeDeTravailGEP() = default;

// --- The set --------------------------------------------------------------------------------------

TGroupesDeTravailZOK::TGroupesDeTravailZOK(const IContexteAffichages& contexte)
    : TGroupesDeTravailApp([](TGroupesDeTravailApp* g) { return std::make_unique<TCompositionAffichageClientZOK>(g); }),
      ContexteConditions(contexte) {
  // The common handlers must come first: the data registration throws when "ActiverOnglet" is
  // missing, and the school-life one copies "ActiverGroupeDeTravail" at once, going on without it
  // if it is absent.
  EnregistrerGestionnairesCommuns();
  EnregistrerGestionnairesDonnees(Gestionnaires);
  EnregistrerGestionnairesVieScolaire(Gestionnaires);
}

// Each handler is taken out before it is called, which leaves nothing for the group's own
// destructor to run. Later, in the base destructor, DeObjet could no longer recognise the set as
// this class.
TGroupesDeTravailZOK::~TGroupesDeTravailZOK() {
  // The work groups' deactivations run while the set is whole (they may read its context).
  for (int i = 0; i < Nombre(); ++i)
    if (TGroupeDeTravail* g = Element(i); g->SurDesactivation) std::exchange(g->SurDesactivation, nullptr)(g, 0);
}

void TGroupesDeTravailZOK::EnregistrerGestionnairesCommuns() {
  Gestionnaires.Activations["ActiverGroupeDeTravail"] = [](TObjetAffichage* objet, std::uint8_t valeur, bool) {
    auto* groupe = dynamic_cast<TGroupeDeTravailZOK*>(objet);
    if (TGroupesDeTravailZOK* groupes = DeObjet(objet); groupes && groupe)
      groupes->Valeurs.GroupeActive(groupe->TypeAffichage(), valeur != 0);
  };
  Gestionnaires.Activations["ActiverOnglet"] = [](TObjetAffichage* objet, std::uint8_t valeur, bool) {
    if (valeur != 0)
      if (auto* onglet = dynamic_cast<TOngletApp*>(objet)) onglet->Activation(valeur);
  };
  Gestionnaires.Demandes["DemandeActivationCommune"] = [](TObjetAffichage* objet, std::uint8_t valeur, bool& accepter) {
    if (TGroupesDeTravailApp* app = TGroupesDeTravailApp::DeCollection(objet->Collection))
      app->AutoriserActivation(objet, valeur, accepter);
  };
}

// Finds the set through the object's collection; gives null for a null object or one belonging to
// another kind of set.
TGroupesDeTravailZOK* TGroupesDeTravailZOK::DeObjet(const TObjetAffichage* objet) {
  return objet ? dynamic_cast<TGroupesDeTravailZOK*>(TGroupesDeTravailApp::DeCollection(objet->Collection)) : nullptr;
}

TCompositionAffichageClientZOK* TGroupesDeTravailZOK::CompositionClient() const {
  return dynamic_cast<TCompositionAffichageClientZOK*>(Composition());
}

void TGroupesDeTravailZOK::CreerGroupesDeTravail() {
  TGroupesDeTravailApp::CreerGroupesDeTravail();
  // The daily-management setting selects the list of keys. A key without a declaration stops the
  // creation with an exception.
  for (std::string_view cle : OrdreGroupesDeTravail(ContexteConditions.GestionQuotidienne())) {
    const TDeclarationGroupe* declaration = DeclarationGroupeDeTravail(cle);
    if (!declaration) throw std::logic_error("Groupe de travail sans déclaration : " + std::string(cle));
    DeclarerGroupe(std::string(cle), *declaration);
  }
}

// Works in two passes: the first checks the rows and resolves their handlers, so a faulty table
// throws while the set is still untouched; the second creates the objects. The group keeps a
// pointer to d, and its conditions refer into it, so d must outlive the group.
TGroupeDeTravailZOK* TGroupesDeTravailZOK::DeclarerGroupe(const std::string& cle, const TDeclarationGroupe& d) {
  // Everything is read and every name found before anything is made.
  const std::string ouGroupe = cle;
  const TSurActivation activation =
      groupesGestionnaire(Gestionnaires.Activations, d.SurActivation ? d.SurActivation : "ActiverGroupeDeTravail", ouGroupe);
  // Looked up only to refuse an unknown name early; the result is dropped, and the veto is
  // composed once the group exists.
  if (d.SurDemandeActivation) (void)groupesGestionnaire(Gestionnaires.Demandes, d.SurDemandeActivation, ouGroupe);
  TSurMiseAJour etat;
  // A named state handler takes precedence over the condition.
  if (d.SurEtat)
    etat = groupesGestionnaire(Gestionnaires.Etats, d.SurEtat, ouGroupe);
  else if (d.Condition)
    etat = groupesEtatGroupe(*d.Condition);
  TSurDesactivation desactivation;
  if (d.SurDesactivation) desactivation = groupesGestionnaire(Gestionnaires.Desactivations, d.SurDesactivation, ouGroupe);

  if (Chercher(cle)) throw std::logic_error("Groupe de travail déjà déclaré : " + cle);
  std::vector<TLigneGroupeLue> lignes;
  std::vector<std::string_view> onglets, affichages;
  // Two keys are duplicates when the locale comparison finds them equal, even if their characters
  // differ.
  auto memeCle = [](std::string_view a, std::string_view b) {
    return platform::ComparerTexteLocale(a, b) == 0;
  };
  for (const TLigneAffichage& ligne : d.Lignes) {
    TLigneGroupeLue l;
    l.Ligne = &ligne;
    if (!ligne.Onglet || !*ligne.Onglet || !ligne.Affichage || !*ligne.Affichage)
      throw std::invalid_argument("Ligne sans onglet ou sans affichage (" + cle + ")");
    const std::string ou = ConstruireCleAffichage(cle, ligne.Onglet, ligne.Affichage);
    // The rows of one tab must follow each other. With MAT, MAT, PROF, MAT, the second row
    // continues the first tab, the third opens another, and the fourth is taken as a new tab,
    // found among those already seen and refused.
    l.NouvelOnglet = onglets.empty() || onglets.back() != ligne.Onglet;
    if (l.NouvelOnglet) {
      for (std::string_view o : onglets)
        if (memeCle(o, ligne.Onglet)) throw std::invalid_argument("Onglet déclaré en deux endroits (" + ou + ")");
      onglets.emplace_back(ligne.Onglet);
      // Display keys are unique within a tab only: "LISTE" may appear under both MAT and PROF.
      affichages.clear();
      const TOngletDeclare vide;
      const TOngletDeclare& od = ligne.OngletDeclare ? *ligne.OngletDeclare : vide;
      l.NotesOnglet = LireNotesOnglet(od.Notes ? od.Notes : "");
      l.ActivationOnglet =
          groupesGestionnaire(Gestionnaires.Activations, od.SurActivation ? od.SurActivation : "ActiverOnglet", ou);
      if (od.SurDemandeActivation) (void)groupesGestionnaire(Gestionnaires.Demandes, od.SurDemandeActivation, ou);
      l.DemandeOnglet = od.SurDemandeActivation;
    } else if (ligne.OngletDeclare || !ligne.LibelleOnglet.Vide()) {
      throw std::invalid_argument("Attributs d'onglet hors de sa première ligne (" + ou + ")");
    }
    for (std::string_view a : affichages)
      if (memeCle(a, ligne.Affichage)) throw std::invalid_argument("Affichage déclaré deux fois (" + ou + ")");
    affichages.emplace_back(ligne.Affichage);
    try {
      l.Notes = LireNotesAffichage(ligne.Notes ? ligne.Notes : "");
    } catch (const std::invalid_argument& e) {
      // Thrown again with the full key of the row, since the notes reader is given the notes
      // alone.
      throw std::invalid_argument(std::string(e.what()) + " (" + ou + ")");
    }
    if (ligne.SurDemandeActivation) (void)groupesGestionnaire(Gestionnaires.Demandes, ligne.SurDemandeActivation, ou);
    if (ligne.SurEtat)
      l.Etat = groupesGestionnaire(Gestionnaires.Etats, ligne.SurEtat, ou);
    else if (ligne.Condition)
      l.Etat = groupesEtatElement(*ligne.Condition);
    lignes.push_back(std::move(l));
  }

  // The work groups with a state of their own are of their class.
  auto* groupe = std::string_view(d.Classe ? d.Classe : "") == "TGroupeDeTravailGEP"
                     ? DeclarerDans<TGroupeDeTravailGEP>(this, cle)
                     : DeclarerDans<TGroupeDeTravailZOK>(this, cle);
  if (!groupe) throw std::logic_error("Groupe de travail déjà déclaré : " + cle);
  groupe->Declaration = &d;
  groupe->TypeGroupe = d.TypeAffichage;
  const TJeuxCouleurs jeu{d.Couleurs[0], d.Couleurs[1], d.Couleurs[2], d.Couleurs[3],
                          d.Couleurs[4], d.Couleurs[5], d.Couleurs[6], {}};
  groupe->InitialiserJeuxCouleurs(jeu);
  groupe->Libelle = groupesTexte(TTexteAffichage(d.Libelle));
  if (groupe->Libelle.isEmpty()) groupe->Libelle = QString::fromStdString(cle);  // never a blank tab
  groupe->LibelleCourt = groupesTexte(TTexteAffichage(d.LibelleCourt));
  groupe->SurActivation = activation;
  // The veto the group received at its creation is moved out to serve as the common one, ahead of
  // the named one.
  groupe->SurAutorisationActivation =
      groupesDemande(Gestionnaires, d.SurDemandeActivation, std::move(groupe->SurAutorisationActivation), ouGroupe);
  // Assigned even when empty, unlike a display, which keeps the handler it was created with when
  // its row gives none.
  groupe->SurMiseAJour = etat;
  groupe->SurDesactivation = desactivation;

  TOngletZOK* onglet = nullptr;
  bool ongletParDefaut = false;
  // A default tab is made current only after its displays have been declared: at the first row of
  // the next tab, or after the loop for the last one.
  auto finirOnglet = [&] {
    if (onglet && ongletParDefaut) groupesRendreCourant(onglet);
  };
  for (const TLigneGroupeLue& l : lignes) {
    const TLigneAffichage& ligne = *l.Ligne;
    const std::string ou = ConstruireCleAffichage(cle, ligne.Onglet, ligne.Affichage);
    if (l.NouvelOnglet) {
      finirOnglet();
      onglet = DeclarerDans<TOngletZOK>(groupe->Onglets(), ligne.Onglet);
      if (!onglet) throw std::logic_error("Onglet déjà déclaré (" + ou + ")");
      onglet->Libelle = groupesTexte(ligne.LibelleOnglet);
      onglet->GenreOnglet = l.NotesOnglet.GenreOnglet;
      onglet->SurActivation = l.ActivationOnglet;
      onglet->SurAutorisationActivation =
          groupesDemande(Gestionnaires, l.DemandeOnglet, std::move(onglet->SurAutorisationActivation), ou);
      if (const TOngletDeclare* od = ligne.OngletDeclare) {
        onglet->LibelleCourt = groupesTexte(od->LibelleCourt);
        if (od->Condition) onglet->SurMiseAJour = groupesEtatElement(*od->Condition);
      }
      // Set after finirOnglet has used the previous tab's value; any earlier and the wrong tab
      // would be made current.
      ongletParDefaut = l.NotesOnglet.ParDefaut;
    }
    TAffichageZOK* affichage = l.Notes.AvecOnglets ? DeclarerDans<TAffichageZOKTabs>(onglet->Affichages(), ligne.Affichage)
                                                   : DeclarerDans<TAffichageZOK>(onglet->Affichages(), ligne.Affichage);
    if (!affichage) throw std::logic_error("Affichage déjà déclaré (" + ou + ")");
    affichage->Libelle = groupesTexte(ligne.Libelle);
    if (ligne.Image && *ligne.Image) affichage->SetImage(Image(ligne.Image));
    affichage->Aide = groupesTexte(ligne.Description);
    affichage->Genre = l.Notes.Genre;
    affichage->ClasseFiche = ligne.ClasseFiche ? ligne.ClasseFiche : "";
    affichage->ClasseListe = l.Notes.ClasseListe;
    affichage->MenuContextuel = l.Notes.MenuContextuel;
    affichage->OptionsListe = l.Notes.OptionsListe;
    affichage->AvecPeriodes = l.Notes.AvecPeriodes;
    affichage->LargeurAjustee = l.Notes.LargeurNecessaire;
    affichage->AvecCourrier = l.Notes.AvecCourrier;
    affichage->ParametreCourrier = l.Notes.ParametreCourrier;
    affichage->AvecSMS = l.Notes.AvecSMS;
    affichage->ParametreSMS = l.Notes.ParametreSMS;
    affichage->ClasseSourcePublipostage = l.Notes.ClasseSourcePublipostage;
    if (l.Etat) affichage->SurMiseAJour = l.Etat;
    affichage->SurAutorisationActivation =
        groupesDemande(Gestionnaires, ligne.SurDemandeActivation, std::move(affichage->SurAutorisationActivation), ou);
    if (l.Notes.ParDefaut) groupesRendreCourant(affichage);
  }
  finirOnglet();
  return groupe;
}

void TGroupesDeTravailZOK::DefinirPeriodes(TBVSkinPanel* panneau, TBVChoixPeriodes* choix) {
  Panneau = panneau;
  Choix = choix;
}

// The pointer leads inside the "GEP" group and is valid only while that group lives; null when it
// is not declared or is of another class.
TEtatGroupeGEP* TGroupesDeTravailZOK::EtatGEP() const {
  auto* gep = dynamic_cast<TGroupeDeTravailGEP*>(Chercher("GEP"));
  return gep ? &gep->Etat : nullptr;
}

// The first tab of that genre wins; an empty key means an unknown group or no such tab.
std::string TGroupesDeTravailZOK::CleOngletDeGenre(const std::string& groupe, std::uint8_t genre) const {
  if (TGroupeDeTravail* g = Chercher(groupe))
    for (int i = 0; i < g->Onglets()->Nombre(); ++i)
      if (auto* o = dynamic_cast<TOngletZOK*>(g->Onglets()->Element(i)); o && o->GenreOnglet == genre) return o->Nom;
  return {};
}

// Compares the current chain, group included, before and after the update, and calls the
// deactivation handler of each object that dropped out. If "CONS" loses its place as current this
// way, its listener is removed. Objects still in the chain are not called.
void TGroupesDeTravailZOK::MettreAJourArborescence(bool& change) {
  std::vector<TObjetAffichage*> avant;
  if (TObjetAffichage* g = Courant()) {
    g->ChaineCourante(avant);
    avant.push_back(g);
  }
  TGroupesDeTravailApp::MettreAJourArborescence(change);
  std::vector<TObjetAffichage*> apres;
  if (TObjetAffichage* g = Courant()) {
    g->ChaineCourante(apres);
    apres.push_back(g);
  }
  for (TObjetAffichage* o : avant)
    if (std::find(apres.begin(), apres.end(), o) == apres.end() && o->SurDesactivation) o->SurDesactivation(o, 0);
}

std::string TGroupesDeTravailZOK::CleGroupeDeTravail(const std::string& cle, const std::string& onglet,
                                                     const std::string& affichage) const {
  // The qualification reaches the free function, hidden here by the member of the same name.
  return brevanor::CleGroupeDeTravail(ContexteConditions, cle, onglet, affichage);
}

std::uint8_t TGroupesDeTravailZOK::TypeGroupeDeTravail(std::uint8_t type, const std::string& onglet,
                                                        const std::string& affichage) const {
  return brevanor::TypeGroupeDeTravail(ContexteConditions, type, onglet, affichage);
}

std::uint8_t TGroupesDeTravailZOK::TypeDeLAffichageCourant() const {
  TAffichage* a = AffichageCourant();
  auto* g = a ? dynamic_cast<TGroupeDeTravailZOK*>(a->GroupeDeTravail()) : nullptr;
  // Answers 0 when no display is current or its group is of another class.
  if (!g) return 0;
  return TypeDeLAffichage(ContexteConditions, g->TypeAffichage(), a->NomOnglet(), a->Nom);
}

bool TGroupesDeTravailZOK::ActiverAffichage(const std::string& groupe, const std::string& onglet, bool forcer,
                                            const std::string& affichage) {
  return ActiverAffichage(groupe, onglet, forcer, affichage, true);
}

bool TGroupesDeTravailZOK::ActiverAffichage(const std::string& groupe, const std::string& onglet, bool forcer,
                                            const std::string& affichage, bool avecRepli) {
  // The fallback's key is resolved by the context, so the comparison below uses the resolved key
  // and not the literal "ZOK".
  const std::string groupeRepli = CleGroupeDeTravail("ZOK", "MAT", "LISTE");
  const bool estRepli = groupe == groupeRepli && onglet == "MAT" && affichage == "LISTE";
  // Goes one level deep at most: the nested call forbids a further fallback, and a request for the
  // fallback display itself does not start one.
  auto replier = [&] {
    if (avecRepli && !estRepli) (void)ActiverAffichage(groupeRepli, "MAT", false, "LISTE", false);
  };
  const int drapeaux = DrapeauxChangement(groupe, onglet, affichage, forcer);
  bool arbreChange = false;
  // Availability is tested after the tree update because the update can alter it. Bits combine: 9
  // updates the tree, then goes on to the work groups' control.
  if (drapeaux & 8) {
    MettreAJourArborescence(arbreChange);
    if (!EstDisponible(groupe, onglet, affichage)) {
      replier();
      return false;
    }
  }
  if (drapeaux & 1) {
    if (TBVControleCollectionAffichage* c = ControleGroupesDeTravail()) c->MettreAJour(!arbreChange);
    return true;
  }
  // Bit 2 or bit 4 leads here, but only without bit 1: a value of 3 has already returned after
  // refreshing the work groups' control.
  if (drapeaux & 6) {
    if (TBVControleOngletsEtAffichages* c = ControleOngletsEtAffichages()) c->MettreAJour(!arbreChange);
    return true;
  }
  if (!EstDisponible(groupe, onglet, affichage)) replier();
  return true;
}

}  // namespace brevanor
