/*
 * Turns text and dates typed for council people into fields of a blank record or into orders on
 * existing people. SaisirNouveau gathers one person over several calls, so the records in the
 * object carry the state from column to column until a creation, a choice or a new name empties
 * them. Modifier and ModifierCivilite keep no such state and act at once on the person given. Some
 * orders take no person number and work on the current record of the table, which is why
 * spcCourant must come before them. Order results go through Issue, which frees the refusal and
 * reports a failure.
 */
#include "meetings/ui/councils/models/SaisiePersonnesConseil.h"

#include "core/services/Qo.h"
#include "model/administration/Civilites.h"
#include "model/administration/ProceduresPresidentsConseil.h"
#include "platform/Dates.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

// Strips blanks, tabs and line ends from both ends and keeps those inside: " Le Gall " gives "Le
// Gall". Text made only of them gives an empty string, which the callers treat as nothing typed.
std::string spcTexte(const std::string& t) {
  const auto debut = t.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  return t.substr(debut, t.find_last_not_of(" \t\r\n") - debut + 1);
}

// The person made current in its table (the unit orders act on the current one).
bool spcCourant(TNetBase* base, std::uint8_t genre, std::uint32_t personne) {
  // Number 0 is turned down before the cursor is moved, so the current record stays where it was.
  TNetGenre* t = TParticipantConseil::Table(base, genre);
  return t != nullptr && personne != 0 && TypeQo::AllerA(t->Curseur(), personne);
}

// The number of the record under the table's cursor, or 0 without a table. After a creation this
// is how the new person's number is obtained, so nothing may move the cursor in between.
std::uint32_t spcCourante(TNetBase* base, std::uint8_t genre) {
  TNetGenre* t = TParticipantConseil::Table(base, genre);
  return t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
}

}  // namespace

std::vector<std::pair<std::uint32_t, std::string>> CivilitesPersonnes(TNetBase* base) {
  std::vector<std::pair<std::uint32_t, std::string>> r;
  TNetGenre* t = TableCivilite(base);
  if (t == nullptr) return r;
  for (const std::uint32_t n : NumerosSelonIndex(t, 3)) {
    std::string libelle;
    if (LireTexteChampGenre(t, n, "Libelle", libelle)) r.emplace_back(n, libelle);
  }
  return r;
}

std::uint32_t CivilitePersonne(TNetBase* base, std::uint8_t genre, std::uint32_t personne) {
  std::uint32_t civilite = 0;
  // Students never reach the field read: their table is left null here and the result is 0.
  TNetGenre* t = genre == GPC_Eleve ? nullptr : TParticipantConseil::Table(base, genre);
  return t != nullptr && LireNombreChampGenre(t, personne, "Civilite", civilite) ? civilite : 0;
}

std::string TextePersonne(TNetBase* base, std::uint8_t genre, std::uint32_t personne, TChampPersonne champ) {
  switch (champ) {
    case TChampPersonne::Nom: return TParticipantConseil::GetNom(base, genre, personne);
    case TChampPersonne::Prenom: {
      TypeResponsable g;
      // Guardians keep their first names in a field of their own record; if that record cannot be
      // read, the general lookup below answers instead.
      if (genre == GPC_ParentDEleve && TAccesResponsables::LireArticle(base, personne, g)) return LireTexteCourt(&g.Prenoms);
      return TParticipantConseil::GetPrenom(base, genre, personne);
    }
    case TChampPersonne::Fonction: {
      TypeAutreParticipantConseil a;
      return genre == GPC_Autre && TAutreParticipantConseil::LireArticle(base, personne, a) ? LireTexteCourt(&a.Fonction)
                                                                                            : std::string();
    }
    case TChampPersonne::DateNaissance: {
      TypeEleve e;
      // A stored date of 0 means no birth date and shows as an empty text instead of being
      // formatted.
      return genre == GPC_Eleve && TEleve::LireArticle(base, personne, e) && e.Date != 0
                 ? platform::FormaterDate("dd/mm/yyyy", e.Date)
                 : std::string();
    }
  }
  return {};
}

// The 0 returned here also serves as a refusal: SaisirNouveau and Modifier reject a text column of
// width 0. A birth date has width 0 for students too, so both methods test that column by kind
// instead.
std::uint32_t LargeurChampPersonne(std::uint8_t genre, TChampPersonne champ) {
  switch (champ) {
    case TChampPersonne::Nom:
      return genre == GPC_Eleve ? LongueurNomEleve : genre == GPC_ParentDEleve ? 20 : LongueurNomPresidentConseil;
    case TChampPersonne::Prenom:
      return genre == GPC_Eleve || genre == GPC_ParentDEleve ? 25 : LongueurPrenomPresidentConseil;
    case TChampPersonne::Fonction: return genre == GPC_Autre ? LargeurFonctionAutreParticipant : 0;
    case TChampPersonne::DateNaissance: return 0;
  }
  return 0;
}

TSaisiePersonneConseil::TSaisiePersonneConseil(TNetBase* base, std::uint8_t genre, std::uint32_t classe,
                                               IServicesSaisiePersonnes& services)
    : Base(base), Genre(genre), Classe(classe), Services(services) {
  Vider();
}

// Resets the records of the four kinds, whatever Genre is. Derniere is left alone, so Personne()
// still answers after the row has been emptied.
void TSaisiePersonneConseil::Vider() {
  President = TPresidentsConseil::ArticleVierge(Base);
  Autre = TAutreParticipantConseil::ArticleVierge(Base);
  Eleve = TEleve::Vierge(Base);
  Responsable = TypeResponsable{};
  Responsable.Civilite = TAccesResponsables::CiviliteVide(Base);
}

// Takes ownership of the refusal and frees it, null included, then passes the outcome through. The
// user is told of a failure even if no refusal object was filled in.
bool TSaisiePersonneConseil::Issue(bool fait, TResultatParCode* refus) {
  delete refus;
  if (!fait) Services.Refus();
  return fait;
}

TSuiteSaisiePersonne TSaisiePersonneConseil::SaisirNouveau(TChampPersonne champ, const std::string& texte,
                                                          double date) {
  const std::string t = spcTexte(texte);
  const std::uint32_t largeur = LargeurChampPersonne(Genre, champ);
  // For a birth date only the kind matters and the text is ignored. For the other columns an empty
  // text or a width of 0 stops here, as with a function typed for a president.
  if (champ == TChampPersonne::DateNaissance ? Genre != GPC_Eleve : t.empty() || largeur == 0)
    return TSuiteSaisiePersonne::Rien;
  TResultatParCode* refus = nullptr;
  // The order runs while the argument is evaluated, so refus is already filled when the body reads
  // it by reference. A refusal returns before Vider, which keeps the typed row for another try.
  const auto creee = [&](bool fait) {
    if (!Issue(fait, refus)) return TSuiteSaisiePersonne::Refusee;
    Derniere = spcCourante(Base, Genre);
    Vider();
    return TSuiteSaisiePersonne::Creee;
  };
  // Same ending as creee, but the person already exists, so the number is passed in instead of
  // being read from the cursor.
  const auto choisie = [&](std::uint32_t n, bool fait) {
    if (!Issue(fait, refus)) return TSuiteSaisiePersonne::Refusee;
    Derniere = n;
    Vider();
    return TSuiteSaisiePersonne::Choisie;
  };
  switch (Genre) {
    case GPC_President:
    case GPC_Autre: {
      const bool president = Genre == GPC_President;
      if (champ == TChampPersonne::Nom) {
        // Typing a name starts a new person, so a first name left by a refused entry must not
        // carry over.
        Vider();
        if (president)
          EcrireTexteCourt(&President.Nom, largeur, t);
        else
          EcrireTexteCourt(&Autre.Nom, largeur, t);
        return TSuiteSaisiePersonne::Continuer;
      }
      // A function typed in the new row is not taken: for this kind the first name is what
      // completes the person.
      if (champ != TChampPersonne::Prenom) return TSuiteSaisiePersonne::Rien;
      if (president) {
        EcrireTexteCourt(&President.Prenom, largeur, t);
        return creee(CreerPresidentConseilSurModele(Base, &President, &refus));
      }
      EcrireTexteCourt(&Autre.Prenom, largeur, t);
      return creee(CreerAutreParticipantConseilSurModele(Base, Autre, &refus, 0));
    }
    case GPC_Eleve:
      if (champ == TChampPersonne::Nom) {
        Vider();
        // The search receives the whole trimmed name, before it is cut to the field. The row is
        // already empty at this point, so cancelling leaves it blank.
        const TIdentificationSaisie r = Services.IdentifierEleve(Base, t);
        if (r.Annulee) return TSuiteSaisiePersonne::Abandonnee;
        if (r.Choisi != 0)
          return choisie(r.Choisi, TEleve::ChangerStatutDelegueSur(Base, r.Choisi, true, false, false, &refus));
        EcrireTexteCourt(&Eleve.Nom, largeur, t);
        return TSuiteSaisiePersonne::Continuer;
      }
      if (champ == TChampPersonne::Prenom) {
        EcrireTexteCourt(&Eleve.Prenom, largeur, t);
        return TSuiteSaisiePersonne::Continuer;
      }
      // The date completes a student, so it is ignored until a name has been kept. The first name
      // is not required here.
      if (champ != TChampPersonne::DateNaissance || LireTexteCourt(&Eleve.Nom).empty())
        return TSuiteSaisiePersonne::Rien;
      Eleve.Date = date;
      return creee(TEleve::CreerDelegueSurModele(Base, Eleve, Classe, &refus));
    case GPC_ParentDEleve:
      if (champ == TChampPersonne::Nom) {
        Vider();
        EcrireTexteCourt(&Responsable.Nom, largeur, t);
        // Unlike for students, the name is stored first and read back, so the search uses the cut
        // form: a 30-character name is looked up by its first 20.
        const TIdentificationSaisie r =
            Services.IdentifierResponsable(Base, LireTexteCourt(&Responsable.Nom), Responsable.Civilite);
        if (r.Annulee) return TSuiteSaisiePersonne::Abandonnee;
        if (r.Choisi == 0) return TSuiteSaisiePersonne::Continuer;
        // The status order takes no person number, so the guardian must be current first. If that
        // fails the order is not run, and choisie still reports a refusal.
        const bool fait = spcCourant(Base, Genre, r.Choisi) &&
                          ChangerStatutDelegueResponsable(Base, true, false, true, &refus);
        return choisie(r.Choisi, fait);
      }
      if (champ != TChampPersonne::Prenom || LireTexteCourt(&Responsable.Nom).empty())
        return TSuiteSaisiePersonne::Rien;
      EcrireTexteCourt(&Responsable.Prenoms, largeur, t);
      // The delegate mark is set in the record itself, so creation needs no second order to give
      // the status.
      Responsable.EstDelegue = 1;
      return creee(CreerResponsableSurModele(Base, Responsable, &refus));
    default: return TSuiteSaisiePersonne::Rien;
  }
}

std::string TSaisiePersonneConseil::TexteNouveau(TChampPersonne champ) const {
  const bool nom = champ == TChampPersonne::Nom;
  if (champ != TChampPersonne::Nom && champ != TChampPersonne::Prenom) return {};
  switch (Genre) {
    // The cast gives both branches one pointer type, as the name and first name fields may be
    // short texts of different widths.
    case GPC_President: return LireTexteCourt(nom ? static_cast<const void*>(&President.Nom) : &President.Prenom);
    case GPC_Eleve: return LireTexteCourt(nom ? static_cast<const void*>(&Eleve.Nom) : &Eleve.Prenom);
    case GPC_ParentDEleve:
      return LireTexteCourt(nom ? static_cast<const void*>(&Responsable.Nom) : &Responsable.Prenoms);
    case GPC_Autre: return LireTexteCourt(nom ? static_cast<const void*>(&Autre.Nom) : &Autre.Prenom);
    default: return {};
  }
}

bool TSaisiePersonneConseil::Modifier(std::uint32_t personne, TChampPersonne champ, const std::string& texte,
                                      double date) {
  const std::string t = spcTexte(texte);
  const std::uint32_t largeur = LargeurChampPersonne(Genre, champ);
  // The same entry test as in SaisirNouveau. It also rules out columns the kind lacks, so the
  // branches below need to tell apart only the remaining ones.
  if (champ == TChampPersonne::DateNaissance ? Genre != GPC_Eleve : t.empty() || largeur == 0) return false;
  // Cut to the field's width in characters.
  TTexteCourt<255> coupe;
  EcrireTexteCourt(&coupe, largeur, t);
  const std::string v = LireTexteCourt(&coupe);
  TResultatParCode* refus = nullptr;
  const bool nom = champ == TChampPersonne::Nom;
  bool fait = false;
  switch (Genre) {
    case GPC_President:
      // The president orders act on the current record, so a failed positioning must stop before
      // them; otherwise another president would be renamed.
      fait = spcCourant(Base, Genre, personne) &&
             (nom ? ModifierNomPresidentConseil(Base, v, &refus) : ModifierPrenomPresidentConseil(Base, v, &refus));
      break;
    case GPC_Eleve:
      // The last branch can only be the birth date, since a function has width 0 for students and
      // was turned away above. It uses the date and not the cut text.
      fait = nom ? TEleve::ModifierNomSur(Base, personne, v, &refus)
             : champ == TChampPersonne::Prenom ? TEleve::ModifierPrenomSur(Base, personne, v, &refus)
                                               : TEleve::ModifierDateSur(Base, personne, date, &refus);
      break;
    case GPC_ParentDEleve:
      // One call serves both columns, with the order picked by its name; it too acts on the
      // current guardian.
      fait = spcCourant(Base, Genre, personne) &&
             ModifierChampResponsable(Base, nom ? "TOrdreModifierNomResponsable" : "TOrdreModifierPrenomsResponsable",
                                      v, &refus);
      break;
    case GPC_Autre:
      fait = ModifierTexteAutreParticipantConseil(Base, personne,
                                                  nom                                ? TexteAutreParticipant::Nom
                                                  : champ == TChampPersonne::Prenom ? TexteAutreParticipant::Prenom
                                                                                     : TexteAutreParticipant::Fonction,
                                                  v, &refus, 0);
      break;
    default: return false;
  }
  return Issue(fait, refus);
}

// Presidents are made current first, while guardians and other participants are addressed by
// number. A kind without civility returns false without any report to the user.
bool TSaisiePersonneConseil::ModifierCivilite(std::uint32_t personne, std::uint32_t civilite) {
  TResultatParCode* refus = nullptr;
  bool fait = false;
  switch (Genre) {
    case GPC_President:
      fait = spcCourant(Base, Genre, personne) && ModifierCivilitePresidentConseil(Base, civilite, &refus);
      break;
    case GPC_ParentDEleve:
      fait = ModifierChampResponsableNumero(Base, personne, "TOrdreModifierCiviliteResponsable", civilite, &refus);
      break;
    case GPC_Autre: fait = ModifierCiviliteAutreParticipantConseil(Base, personne, civilite, &refus, 0); break;
    default: return false;  // students have no civility here
  }
  return Issue(fait, refus);
}

}  // namespace brevanor
