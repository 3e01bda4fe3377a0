/*
 * Defines three linked record kinds: users, usage profiles holding rights and a level, and
 * assignments that give a user one usage profile on one server profile. Each kind is a set of
 * constant tables gathered in a TGenreTable, with handlers where the generic orders, merge or load
 * steps do not suffice. Passwords found in user records are turned into hashes kept apart, and the
 * record field is cleared. At the end of a load the default users, profiles and assignments are
 * made, in that order. TAccesUtilisateurs does the lookups on the unique keys, where 0 means none,
 * and works out a user's level.
 */
#include "model/people/Utilisateurs.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "core/objects/Traduction.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/HachagesMotsDePasse.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "netbase/NetDonnee.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TU = TypeUtilisateur;
using TG = TypeGroupeUtilisateurs;
using TA = TypeAffectationUtilisateur;
using F = FormeOrdre;

// The names of the default usage profiles the default assignments look for.
constexpr TChaineDeRessource RS_utGroupeCPE{"BasesUtilisateursZOK_RS_BUDefautNomGroupeCPE", "CPE"};
constexpr TChaineDeRessource RS_utGroupeSurveillant{"BasesUtilisateursZOK_RS_BUDefautNomGroupeSurveillant",
                                                   "Surveillants"};
constexpr TChaineDeRessource RS_utGroupeConseiller{"BasesUtilisateursZOK_RS_BUDefautNomGroupeConseiller",
                                                  "Conseiller d'orientation"};
// This name and the two consultation names below are served by NomGroupePredefini only;
// afGroupeDeCode ties no user code to them.
constexpr TChaineDeRessource RS_utGroupeEncadrement{"BasesUtilisateursZOK_RS_BUDefautNomGroupeEncadrement",
                                                   "Encadrement social"};
constexpr TChaineDeRessource RS_utGroupeConsultation1{"BasesUtilisateursZOK_RS_BUDefautNomGroupeModeDeConsultation1",
                                                     "Consultation mode 1"};
constexpr TChaineDeRessource RS_utGroupeConsultation2{"BasesUtilisateursZOK_RS_BUDefautNomGroupeModeDeConsultation2",
                                                     "Consultation mode 2"};

// ---------------------------------------------------------------------------
// Users

enum : std::uint8_t { utIdent, utNom, utCode, utLogin, utMotDePasse, utChangement, utTexte, utAdministration };
// Same order as the enumerators above, which index it. Network places follow one another, a text
// taking one byte more than its length: Nom at 4 takes 33 bytes and ends at 37, Code takes 4 up to
// 41, Login 31 up to 72, the 17 password bytes reach 89, the flag 90, Texte 21 up to 111, where
// Administration sits. Lengthening one field moves all those after it.
constexpr std::array utChamps{
    ChampEntier("Ident", offsetof(TU, Ident), 0),
    ChampTexte("Nom", offsetof(TU, Nom), 4, 32),
    ChampTexte("Code", offsetof(TU, Code), 37, 3),
    ChampTexte("Login", offsetof(TU, Login), 41, 30),
    ChampOctets("MotDePasse", offsetof(TU, MotDePasseAncien), 72, 17),
    ChampBooleen("ChangementMotDePasse", offsetof(TU, ChangementPropre), 89),
    ChampTexte("Texte", offsetof(TU, Texte), 90, 20),
    ChampBooleen("Administration", offsetof(TU, Administration), 111),
};
constexpr std::array<std::uint8_t, 1> utCle3{utCode};
constexpr std::array<std::uint8_t, 1> utCle4{utNom};
constexpr std::array<std::uint8_t, 1> utCle5{utTexte};
constexpr std::array<std::uint8_t, 1> utCle6{utLogin};
// Code (3) and login (6) are unique, and utModifierTout refuses a duplicate on either; names (4)
// and texts (5) may repeat. The lookups below pass these numbers to ChercherCle.
constexpr std::array utIndex{TIndexGenre{3, utCle3, true}, TIndexGenre{4, utCle4}, TIndexGenre{5, utCle5},
                             TIndexGenre{6, utCle6, true}};

// The stored password field holds something: an older program's scrambled password.
bool utAncien(const TU& u) {
  // The length byte counts too: a single non-zero byte among the 17 is enough.
  for (std::uint8_t o : u.MotDePasseAncien)
    if (o != 0) return true;
  return false;
}
// Its hash (the 16 characters after the length byte), the field cleared: none stays in the record.
std::string utRetirerAncien(TU& u) {
  // The hash has to be taken before the field is wiped, as nothing else holds the old form
  // afterwards. An empty string means there was no password to carry over; the field is zeroed
  // either way.
  std::string hachage = utAncien(u) ? TMotDePasseHache::HachageDepuisAncien(u.MotDePasseAncien + 1) : std::string();
  std::memset(u.MotDePasseAncien, 0, sizeof u.MotDePasseAncien);
  return hachage;
}

// A user of a base with a server profile installed has an assignment.
bool utAffecte(TNetGenre* table, const void* article) {
  // True means correct, so each case that cannot be judged passes: no services installed, no
  // assignment table, or a record whose number index 1 does not give back. Only a known user that
  // no assignment refers to is reported.
  if (ServicesUtilisateurs(table->GetBase()) == nullptr) return true;
  TNetGenre* affectations = TAccesUtilisateurs::Affectations(table->GetBase());
  const std::uint32_t n = table->ChercherCle(1, article);
  return affectations == nullptr || n == 0 || !ArticlesReferencant(affectations, "Utilisateur", n).empty();
}
constexpr std::array utVerif{
    TVerificateurGenre{.Champ = utCode, .Correct = &utAffecte, .Entete = "Utilisateur de base utilisateur non affecté ",
                       .ClasseSuppression = "TOrdreSupprimerUtilisateur", .ChampCite = utCode},
};
// Never the password, not even whether one is set.
std::string utTexteMotDePasse(TNetGenre*, const void*) { return "***"; }
constexpr std::array utDump{
    TElementDump{"Nom = '%s';", utNom},
    TElementDump{"Code = '%s';", utCode},
    TElementDump{"Login = '%s';", utLogin},
    TElementDump{.Format = "MotDePasse = '%s';", .Champ = utMotDePasse, .TexteArticle = &utTexteMotDePasse},
    TElementDump{"ChangementMotDePasse = %s;", utChangement, &TexteBooleenDump},
    TElementDump{"Texte = '%s';", utTexte},
    TElementDump{"Administration = %s;", utAdministration, &TexteBooleenDump},
};
constexpr std::array utCascades{
    TCascadeGenre{"AFFECTATIONUTILISATEUR", "Utilisateur", "TOrdreSupprimerTableauDeAffectationsUtilisateur",
                  ValeurCascade::Suppression},
    TCascadeGenre{"MOTDEPASSE", "Utilisateur", "TOrdreSupprimerTableauDeMotsDePasse", ValeurCascade::Suppression},
};

// A new model therefore starts with the administration flag set, as UtilisateurParDefaut leaves
// it.
void utInitialiserModele(TOrdreDBReseauModal*, void* modele) { *static_cast<TU*>(modele) = UtilisateurParDefaut(); }

std::vector<std::uint8_t> utOctets(const void* article, std::size_t taille) {
  const auto* p = static_cast<const std::uint8_t*>(article);
  return {p, p + taille};
}

// The hash a creation or a change carried in its model (an older program's order), written for
// the user once the record is; nothing for an order that only checks.
void utEcrireHachage(TOrdreDBReseauModal* o, std::uint32_t numero, const std::string& hachage) {
  // LeverSiErreur raises on failure, so both callers run this inside the body they give to
  // TraiterForme. Number 0 means that no record was made, hence no owner for the hash.
  if (hachage.empty() || !o->AvecEcriture() || numero == 0) return;
  TResultatParCode::LeverSiErreur(TMotDePasseHache::Ecrire(o->Base(), ProprietaireMotDePasse::Utilisateur, numero, hachage));
}

// Three steps in a fixed order: the old password is taken out of the model, the generic creation
// runs on the cleaned model, then the hash is written. The hash comes last because it belongs to a
// record number, known only from GetNumeroCree once the record exists. A refused creation returns
// its result before any hash is written.
TResultat* utCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  std::string hachage;
  // A model of another size is not interpreted here; it goes unchanged to the generic creation.
  if (c->Modele.size() == sizeof(TU)) {
    TU m;
    std::memcpy(&m, c->Modele.data(), sizeof m);
    hachage = utRetirerAncien(m);
    std::memcpy(c->Modele.data(), &m, sizeof m);
  }
  TResultat* r = c->TraiterSelonForme();
  if (r != nullptr || hachage.empty()) return r;
  return o->TraiterForme(ModuleUtilisateur, 5, NumeroAucun, [&] { utEcrireHachage(o, c->GetNumeroCree(), hachage); });
}

// A change from a model record: every field but the position and the ident (a code or a login
// changed included, refused 37 when another record has it); the kind's check; the record (4).
TResultat* utModifierTout(TOrdreDBReseauModal* o) {
  // Shared by the "SurModele" changes of all three kinds, with the kind taken from the order's own
  // class line. The checks run first (size, unique keys, the kind's control), and the record is
  // touched only after the last of them, so a refusal leaves it as it was.
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const TGenreTable& g = *u->GetLigne().Genre;
  const std::uint32_t n = u->GetNumeroCible();
  std::vector<std::uint8_t> m = u->Modele;
  std::string hachage;
  // Only a user record has the old password field; for the two other kinds hachage stays empty and
  // utEcrireHachage does nothing at the end.
  if (&g == &GenreUtilisateur && m.size() == sizeof(TU)) {
    TU article;
    std::memcpy(&article, m.data(), sizeof article);
    hachage = utRetirerAncien(article);
    std::memcpy(m.data(), &article, sizeof article);
    // The order's own model is cleaned as well as the working copy; otherwise the order would go
    // on carrying the old password.
    std::memcpy(u->Modele.data(), &article, sizeof article);
  }
  return o->TraiterForme(g.Module, 4, n, [&] {
    o->ControlerConversion();
    if (m.size() != g.TailleMemoire) LeverErreurParCode(11, NumeroAucun);
    o->AllerAExistant(n);
    TNetGenre* t = TableDuGenre(o->Base(), g.Nom);
    // The first 8 bytes, position and ident, come from the stored record, so a model built
    // elsewhere cannot change the record's identity. This needs the record to be current, hence
    // the move to n just before.
    std::memcpy(m.data(), t->Article(), 8);
    for (const TIndexGenre& index : g.Index) {
      if (!index.Unique) continue;
      const std::uint32_t autre = t->ChercherCle(index.Numero, m.data());
      // Finding the record itself is no conflict. When record 12 keeps its code the search gives
      // 12 and the change goes on; when it gives 15, the change is refused with 37 and 15 as the
      // element.
      if (autre != 0 && autre != n) LeverErreurParCode(37, autre);
    }
    if (g.Controle != nullptr) {
      std::uint32_t element = NumeroAucun;
      // Of the kinds defined here only the assignment has such a control, afControle; 0 means
      // accepted, and another value is raised as the error code with the element the control set.
      if (const std::uint32_t code = g.Controle(o, t, m.data(), element)) LeverErreurParCode(code, element);
    }
    if (!o->AvecEcriture()) return;
    // The move to n is made again because Article() is overwritten next: whatever the searches and
    // the control did to the current record, the copy must land on n.
    o->AllerAExistant(n);
    std::memcpy(t->Article(), m.data(), g.TailleMemoire);
    o->EcrireModification(n);
    utEcrireHachage(o, n, hachage);
  });
}

// The supervisor is deleted only when forced (38); then the generic deletion with its steps (the
// user's assignments and password first).
TResultat* utSupprimer(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  // The supervisor's check has its own treatment, ahead of the generic deletion: a non-null result
  // is the refusal, and it is returned before the cascades can remove an assignment or the
  // password.
  TResultat* r = o->TraiterForme(ModuleUtilisateur, 9, n, [&] {
    o->AllerAExistant(n);
    TU article;
    (void)TAccesUtilisateurs::LireUtilisateur(o->Base(), n, article);  // it exists: checked above
    if (!u->GetBooleen(0) && LireTexteCourt(&article.Code) == CodeSuperviseur) LeverErreurParCode(38, n);
  });
  return r != nullptr ? r : u->TraiterSelonForme();
}

// The user's password: the order carries its hash (an older program's order its scrambled form,
// hashed here); an empty one removes it. Missing 3; unless checking only, the hash (4).
TResultat* utModifierMotDePasse(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreGenreUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleUtilisateur, 4, n, [&] {
    o->AllerAExistant(n);
    const std::string parametre = o->GetChaine(0);
    const std::string hachage = TMotDePasseHache::HachageDeParametre(parametre);
    // Without this test a parameter that cannot be turned into a hash would look like an empty
    // one, and the user's password would be removed instead of the order being refused.
    if (!parametre.empty() && hachage.empty()) LeverErreurParCode(4, n);
    // An order that only checks stops here, after the user and the parameter have been verified.
    if (!o->AvecEcriture()) return;
    TResultatParCode::LeverSiErreur(TMotDePasseHache::Ecrire(o->Base(), ProprietaireMotDePasse::Utilisateur, n, hachage));
  });
}

std::string utTraduit(std::string_view cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

// A nested creation from a model in the order's mode; its refusal joins the cumulated result.
void utCreerDefaut(TOrdreDBReseauModal* o, const TGenreTable& g, const char* classe, const void* modele,
                   TResultatParCode*& cumul) {
  TResultatParCode* r = nullptr;
  if (!CreerSurModeleGenre(g, o->Base(), classe, modele, &r, o->GetMode()))
    (void)TResultatParCode::AjouterSiErreur(r, cumul, g.Module, 7, NumeroAucun);
}
void utModifierDefaut(TOrdreDBReseauModal* o, const TGenreTable& g, const char* classe, std::uint32_t numero,
                      const void* modele, TResultatParCode*& cumul) {
  // The order needs its model before it runs, so the lambda fills it on the freshly built order.
  // The cast relies on classe naming an order of the form that changes one existing record. As
  // with a creation, a refusal is added to cumul and the caller goes on.
  TResultatParCode* r = nullptr;
  const std::vector<std::uint8_t> octets = utOctets(modele, g.TailleMemoire);
  if (!ExecuterSurArticleGenre(g, o->Base(), classe, numero, &r, o->GetMode(), [&](TOrdreDBReseauModal* ordre) {
        static_cast<TOrdreGenreUnitaire*>(ordre)->Modele = octets;
      }))
    (void)TResultatParCode::AjouterSiErreur(r, cumul, g.Module, 7, NumeroAucun);
}

// The supervisor (named after "UtilisateurSupConstSuperviseur", with its administration flag)
// and the guest ("UtilisateurIn") exist; a supervisor whose flag was cleared gets both again.
TResultat* utParDefaut(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  if (TAccesUtilisateurs::Utilisateurs(base) == nullptr) return nullptr;
  TResultatParCode* cumul = nullptr;
  TU u;
  const std::uint32_t spr = TAccesUtilisateurs::UtilisateurDeCode(base, CodeSuperviseur);
  // LireUtilisateur fills u here. When the supervisor exists but its flag is 0, u holds the stored
  // record, so only the name and the flag set below differ in the change order; the login, the
  // text and the rest are kept. A supervisor that has its flag is left alone, even under another
  // name.
  if (spr == 0 || (TAccesUtilisateurs::LireUtilisateur(base, spr, u) && u.Administration == 0)) {
    if (spr == 0) {
      u = UtilisateurParDefaut();
      EcrireTexteCourt(&u.Code, 3, CodeSuperviseur);
      EcrireTexteCourt(&u.Login, 30, CodeSuperviseur);
      u.ChangementPropre = 1;
    }
    EcrireTexteCourt(&u.Nom, 32, utTraduit("UtilisateurSupConstSuperviseur"));
    u.Administration = 1;
    if (spr == 0)
      utCreerDefaut(o, GenreUtilisateur, "TOrdreCreerUtilisateurSurModele", &u, cumul);
    else
      utModifierDefaut(o, GenreUtilisateur, "TOrdreModifierUtilisateurSurModele", spr, &u, cumul);
  }
  if (TAccesUtilisateurs::UtilisateurDeCode(base, CodeInvite) == 0) {
    // An existing guest is never modified. A new one has the administration flag from
    // UtilisateurParDefaut, and needs it: afGroupeDeCode places this code in the administration
    // usage profile, which AffectationPermise refuses to a user without the flag.
    u = UtilisateurParDefaut();
    EcrireTexteCourt(&u.Code, 3, CodeInvite);
    EcrireTexteCourt(&u.Login, 30, CodeInvite);
    EcrireTexteCourt(&u.Nom, 32, utTraduit("UtilisateurIn"));
    utCreerDefaut(o, GenreUtilisateur, "TOrdreCreerUtilisateurSurModele", &u, cumul);
  }
  return cumul;
}

// The merge of a user of another base: the user of the same code is its counterpart, else a copy
// is made; a copy keeps its password, but the supervisor's; a counterpart without password takes
// the incoming one, but the supervisor.
TResultat* utFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // source is both the other table's cursor and the start of its current record: the record is
  // copied from it, and ArticleCourant reads the number from it. Without a source table of this
  // type nothing is merged and no error is given.
  auto* depuis = parametres != nullptr ? dynamic_cast<TNetGenre*>(parametres->TableSource) : nullptr;
  if (depuis == nullptr || source == nullptr) return nullptr;
  TU s;
  std::memcpy(&s, source, sizeof s);
  TNetBase* base = table->GetBase();
  const std::string code = LireTexteCourt(&s.Code);
  const bool superviseur = code == CodeSuperviseur;
  const std::string hachage =
      TMotDePasseHache::Hachage(depuis->GetBase(), ProprietaireMotDePasse::Utilisateur, TypeQo::ArticleCourant(source));
  // Looked up before the merge to tell a copy from a counterpart afterwards. With avant 0 and
  // apres 8 the user was just copied and takes the incoming hash. With 5 and 5 the user was
  // already there and takes it only when no password is defined.
  const std::uint32_t avant = TAccesUtilisateurs::UtilisateurDeCode(base, code);
  TResultat* r = FusionnerParCle(table, source, parametres);
  const std::uint32_t apres = TAccesUtilisateurs::UtilisateurDeCode(base, code);
  // apres is 0 when the merge reported no error and yet left no user of that code; there is then
  // no owner for the hash.
  if (r != nullptr || apres == 0 || superviseur || hachage.empty()) return r;
  if (avant == 0 || !TAccesUtilisateurs::AMotDePasse(base, apres))
    return TMotDePasseHache::Ecrire(base, ProprietaireMotDePasse::Utilisateur, apres, hachage);
  return nullptr;
}

// Once the base is read: a password an older program stored in a record goes to its hash (the
// passwords' table is read after the users'), and the record keeps no trace of it.
bool utRetirerDeArticle(void* article, std::string& hachage) {
  // False tells that the record held nothing and was not touched; true, that its field has been
  // cleared and hachage filled.
  auto& u = *static_cast<TU*>(article);
  if (!utAncien(u)) return false;
  hachage = utRetirerAncien(u);
  return true;
}

// The three kinds' default records after a load, in memory without journal (saved with the
// base), in their order (users, usage profiles, then the assignments that name them): whichever
// kind hears the end of the load first makes them all, the others find them made.
void utDefautsApresChargement(TNetGenre* table) {
  TNetBase* base = table->GetBase();
  // Only a TNetBaseZoK can open a transaction without journal; for another base the defaults are
  // not made here.
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr) return;
  // The defaults are made again at every load: a base read unmodified stays unmodified.
  const bool modifiee = base->GetModifiee();
  TTransactionGardee transaction(zok->DebuterTransactionSansJournal());
  const std::pair<const TGenreTable*, const char*> defauts[] = {
      {&GenreUtilisateur, "TOrdreCreerUtilisateursParDefaut"},
      {&GenreGroupeUtilisateurs, "TOrdreCreerGroupesUtilisateursParDefaut"},
      {&GenreAffectationUtilisateur, "TOrdreCreerAffectationsUtilisateurParDefaut"}};
  // The order of the array matters: afParDefaut looks for users by code and usage profiles by
  // name, and would assign nobody if they were not there yet. A table that is missing or has no
  // cursor is skipped without stopping the others.
  for (const auto& [genre, classe] : defauts) {
    TNetGenre* t = TableDuGenre(base, genre->Nom);
    if (t == nullptr || t->Curseur() == nullptr) continue;
    TPossede<TOrdreDBReseauModal> ordre(CreerOrdreGenre(*genre, classe, t, 0));
    if (ordre) Liberer(ordre->Executer());  // the base opens as it can
  }
  Liberer(transaction.Valider());
  // Done only when the defaults alone turned the flag on. A base that was already modified before
  // them is left as it is.
  if (!modifiee && base->GetModifiee()) base->Session()->Fermer();
}

void utApresChargement(TNetGenre* table) {
  // Taken out first, so that a supervisor record read again by the defaults below has no old
  // password left in it.
  RemplacerMotsDePasseAnciens(table, ProprietaireMotDePasse::Utilisateur, &utRetirerDeArticle);
  utDefautsApresChargement(table);
}

constexpr TProprieteDeclaree utProprietesMotDePasse[] = {{"MotDePasse", "STRING", tkLString, nullptr, true, -1}};
constexpr std::span<const TChampGenre> utC{utChamps};
// A handler at the end of a line takes the place of the generic treatment. Those for creation and
// deletion call TraiterSelonForme themselves to get it back around their own step; the others do
// the whole work.
constinit const TClasseOrdreGenre utOrdres[] = {
    {"TOrdreCreerUtilisateursParDefaut", &GenreUtilisateur, utC, F::ParDefaut, -1, nullptr, nullptr, {}, &utParDefaut},
    {"TOrdreCreerUtilisateurSurModele", &GenreUtilisateur, utC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &utCreerSurModele},
    {"TOrdreModifierUtilisateurSurModele", &GenreUtilisateur, utC, F::ModifierSurModele, -1, nullptr, nullptr, {},
     &utModifierTout},
    {"TOrdreSupprimerUtilisateur", &GenreUtilisateur, utC, F::Supprimer, -1, nullptr, nullptr, {}, &utSupprimer},
    {"TOrdreModifierMotDePasseUtilisateur", &GenreUtilisateur, utC, F::Unitaire, -1, nullptr, nullptr, {},
     &utModifierMotDePasse, utProprietesMotDePasse},
};

// ---------------------------------------------------------------------------
// Usage profiles

enum : std::uint8_t { guIdent, guNom, guNiveau, guDroits, guDeconnexion, guDelai };
// The places chain as for users: Nom takes 33 bytes from 4 to 37, Niveau 1, the 32 bytes of rights
// run from 38 to 70, Deconnexion takes 2 and Delai 4, which ends the fields at 76.
constexpr std::array guChamps{
    ChampEntier("Ident", offsetof(TG, Ident), 0),
    ChampTexte("Nom", offsetof(TG, Nom), 4, 32),
    ChampEntier("Niveau", offsetof(TG, Niveau), 37, 1),
    ChampOctets("Droits", offsetof(TG, Droits), 38, 32),
    ChampEntier("Deconnexion", offsetof(TG, Deconnexion), 70, 2),
    ChampEntier("Delai", offsetof(TG, Delai), 72, 4),
};
constexpr std::array<std::uint8_t, 1> guCle3{guNom};
constexpr std::array<std::uint8_t, 1> guCle4{guNiveau};
// The name is unique, as GroupeDeNom expects; the level is not, so several usage profiles may
// share one, level 0 included.
constexpr std::array guIndex{TIndexGenre{3, guCle3, true}, TIndexGenre{4, guCle4}};
constexpr std::array guDump{TElementDump{"Nom = '%s';", guNom}, TElementDump{"Niveau = %d;", guNiveau},
                            TElementDump{"Deconnexion = %d;", guDeconnexion}, TElementDump{"Delai = %d;", guDelai}};
constexpr std::array guCascades{
    TCascadeGenre{"AFFECTATIONUTILISATEUR", "Groupe", "TOrdreSupprimerTableauDeAffectationsUtilisateur",
                  ValeurCascade::Suppression},
};

void guInitialiserModele(TOrdreDBReseauModal*, void* modele) { *static_cast<TG*>(modele) = GroupeParDefaut(); }

std::string guNomAdministration() { return utTraduit("GroupeUtilisateursAdministration"); }

// The administration usage profile exists at level 0.
TResultat* guParDefaut(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  if (TAccesUtilisateurs::Groupes(base) == nullptr) return nullptr;
  TResultatParCode* cumul = nullptr;
  const std::string nom = guNomAdministration();
  // The profile is recognised by its translated name alone: one that has been renamed counts as
  // missing and a new one is made.
  const std::uint32_t n = TAccesUtilisateurs::GroupeDeNom(base, nom);
  TG g;
  if (n == 0) {
    g = GroupeParDefaut();
    EcrireTexteCourt(&g.Nom, 32, nom);
    g.Niveau = NiveauAdministration;
    utCreerDefaut(o, GenreGroupeUtilisateurs, "TOrdreCreerGroupeUtilisateursSurModele", &g, cumul);
  } else if (TAccesUtilisateurs::LireGroupe(base, n, g) && g.Niveau != NiveauAdministration) {
    g.Niveau = NiveauAdministration;
    utModifierDefaut(o, GenreGroupeUtilisateurs, "TOrdreModifierGroupeUtilisateursSurModele", n, &g, cumul);
  }
  return cumul;
}

void guApresChargement(TNetGenre* table) { utDefautsApresChargement(table); }

constexpr std::span<const TChampGenre> guC{guChamps};
constinit const TClasseOrdreGenre guOrdres[] = {
    {"TOrdreCreerGroupesUtilisateursParDefaut", &GenreGroupeUtilisateurs, guC, F::ParDefaut, -1, nullptr, nullptr, {},
     &guParDefaut},
    {"TOrdreCreerGroupeUtilisateursSurModele", &GenreGroupeUtilisateurs, guC, F::CreerSurModele},
    {"TOrdreModifierGroupeUtilisateursSurModele", &GenreGroupeUtilisateurs, guC, F::ModifierSurModele, -1, nullptr,
     nullptr, {}, &utModifierTout},
    {"TOrdreSupprimerGroupeUtilisateurs", &GenreGroupeUtilisateurs, guC, F::Supprimer},
};

// ---------------------------------------------------------------------------
// Assignments

enum : std::uint8_t { afIdent, afProfil, afGroupe, afUtilisateur };
constexpr std::array afChamps{
    ChampEntier("Ident", offsetof(TA, Ident), 0),
    ChampEntier("ProfilServeur", offsetof(TA, ProfilServeur), 4),
    ChampReference("Groupe", offsetof(TA, Groupe), 8, "GROUPEUTILISATEURS", "Affectation référence un groupe inexistant",
                   11, true),
    ChampReference("Utilisateur", offsetof(TA, Utilisateur), 12, "UTILISATEUR",
                   "Affectation référence un utilisateur inexistant", 11, true),
};
constexpr std::array<std::uint8_t, 2> afCle3{afProfil, afUtilisateur};
constexpr std::array<std::uint8_t, 1> afCle4{afGroupe};
constexpr std::array<std::uint8_t, 1> afCle5{afUtilisateur};
// Key 3 pairs the server profile with the user: user 7 may have one assignment on server profile 1
// and another on 2, but not two on 1. Keys 4 and 5 find the assignments of a usage profile or of a
// user, which can be many.
constexpr std::array afIndex{TIndexGenre{3, afCle3, true}, TIndexGenre{4, afCle4}, TIndexGenre{5, afCle5}};

// Without services there is no list of server profiles to compare with, so the number is accepted
// as it stands.
bool afProfilExiste(TNetGenre* table, const void* article) {
  IServicesUtilisateurs* s = ServicesUtilisateurs(table->GetBase());
  return s == nullptr || s->ProfilServeurExiste(static_cast<const TA*>(article)->ProfilServeur);
}
constexpr std::array afVerif{
    TVerificateurGenre{.Champ = afUtilisateur, .ClasseCorrection = "TOrdreSupprimerAffectationUtilisateur",
                       .SupprimerSiIncurable = true, .Entete = "Affectation référence un utilisateur inexistant ",
                       .ChampCite = afIdent},
    TVerificateurGenre{.Champ = afGroupe, .ClasseCorrection = "TOrdreSupprimerAffectationUtilisateur",
                       .SupprimerSiIncurable = true, .Entete = "Affectation référence un groupe inexistant ",
                       .ChampCite = afIdent},
    TVerificateurGenre{.Champ = afProfil, .Correct = &afProfilExiste,
                       .Entete = "Affectation référence un profil serveur inexistant ",
                       .ClasseSuppression = "TOrdreSupprimerAffectationUtilisateur", .ChampCite = afIdent},
};
constexpr std::array afDump{TElementDump{"ProfilServeur = %d;", afProfil}, TElementDump{"Groupe = %d;", afGroupe},
                            TElementDump{"Utilisateur = %d;", afUtilisateur}};

// A user goes in a level-0 usage profile only with his administration flag, and only on a
// server profile the program knows (when it tells them).
std::uint32_t afControle(TOrdreDBReseauModal* o, TNetGenre*, const void* article, std::uint32_t& element) {
  const auto& a = *static_cast<const TA*>(article);
  element = NumeroAucun;
  // This also refuses a user or a usage profile that cannot be read, since AffectationPermise
  // answers false for them. Both refusals give 11 and name no element.
  if (!TAccesUtilisateurs::AffectationPermise(o->Base(), a.Utilisateur, a.Groupe)) return 11;
  IServicesUtilisateurs* s = ServicesUtilisateurs(o->Base());
  if (s != nullptr && !s->ProfilServeurExiste(a.ProfilServeur)) return 11;
  return 0;
}

// The usage profile given to the user on the server profile: his assignment there changed, or a
// new one.
void afAssurer(TOrdreDBReseauModal* o, std::uint32_t utilisateur, std::uint32_t groupe, std::uint32_t profil,
               TResultatParCode*& cumul) {
  TNetBase* base = o->Base();
  TA a;
  // The pair of user and server profile is the unique key, so an existing assignment has to be
  // changed: a second creation would collide with it. When it already names the right usage
  // profile nothing is run, which makes the repeated call at each load harmless to the record.
  if (const std::uint32_t n = TAccesUtilisateurs::AffectationDe(base, utilisateur, profil)) {
    if (!TAccesUtilisateurs::LireAffectation(base, n, a) || a.Groupe == groupe) return;
    a.Groupe = groupe;
    utModifierDefaut(o, GenreAffectationUtilisateur, "TOrdreModifierAffectationUtilisateurSurModele", n, &a, cumul);
    return;
  }
  a = TA{};
  a.ProfilServeur = profil;
  a.Groupe = groupe;
  a.Utilisateur = utilisateur;
  utCreerDefaut(o, GenreAffectationUtilisateur, "TOrdreCreerAffectationUtilisateurSurModele", &a, cumul);
}

// The usage profile a default assignment gives a user of that code, by name; empty: none.
std::string afGroupeDeCode(std::string_view code) {
  // The comparison is exact, so "ce" is not "CE" and gets no profile. The three administration
  // codes share one translated name, the same one guParDefaut creates the profile under.
  if (code == CodeSuperviseur || code == CodeInvite || code == "ENT") return guNomAdministration();
  if (code == "CE") return TexteRessource(RS_utGroupeCPE);
  if (code == "SU") return TexteRessource(RS_utGroupeSurveillant);
  if (code == "CO") return TexteRessource(RS_utGroupeConseiller);
  return {};
}

// Every user whose code names a default usage profile that exists is assigned to it on the
// edition's server profile; nothing without one.
TResultat* afParDefaut(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  IServicesUtilisateurs* s = ServicesUtilisateurs(base);
  TNetGenre* utilisateurs = TAccesUtilisateurs::Utilisateurs(base);
  // 0 stands for no server profile, whether no services are installed or they name none; no
  // assignment can then be made.
  const std::uint32_t profil = s != nullptr ? s->ProfilServeurParDefaut() : 0;
  if (profil == 0 || utilisateurs == nullptr || TAccesUtilisateurs::Affectations(base) == nullptr) return nullptr;
  TResultatParCode* cumul = nullptr;
  for (std::uint32_t n : NumerosSelonIndex(utilisateurs, 0)) {
    TU u;
    if (!TAccesUtilisateurs::LireUtilisateur(base, n, u)) continue;
    const std::string nom = afGroupeDeCode(LireTexteCourt(&u.Code));
    // Both a code without default profile and a profile missing from the base end as 0, and the
    // user is passed over: a "CE" user gets nothing while no usage profile bears the CPE name.
    // These are not errors and add nothing to cumul.
    const std::uint32_t groupe = nom.empty() ? 0 : TAccesUtilisateurs::GroupeDeNom(base, nom);
    if (groupe != 0) afAssurer(o, n, groupe, profil, cumul);
  }
  return cumul;
}

void afApresChargement(TNetGenre* table) { utDefautsApresChargement(table); }

// The merge of an assignment: on the edition's server profile, its user and usage profile
// translated (not copied: the assignment is not merged), kept when the user has one there.
TResultat* afFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  IServicesUtilisateurs* s = ServicesUtilisateurs(table->GetBase());
  if (s == nullptr || source == nullptr) return FusionnerParCle(table, source, parametres);
  // The source's current buffer names the edition's server profile for the time of the merge.
  auto* a = static_cast<TA*>(source);
  const std::uint32_t profil = a->ProfilServeur;
  // The key holds the server profile, so the merge has to see the target's number to find the
  // assignment the user may already have there. With 3 in the source and 1 as the target's
  // default, the record reads 1 during the call and 3 again afterwards.
  a->ProfilServeur = s->ProfilServeurParDefaut();
  TResultat* r = nullptr;
  try {
    r = FusionnerParCle(table, source, parametres);
  } catch (...) {
    // The buffer belongs to the source table, so its value is put back on this path as well before
    // the exception goes on.
    a->ProfilServeur = profil;
    throw;
  }
  a->ProfilServeur = profil;
  return r;
}

constexpr std::span<const TChampGenre> afC{afChamps};
constinit const TClasseOrdreGenre afOrdres[] = {
    {"TOrdreCreerAffectationsUtilisateurParDefaut", &GenreAffectationUtilisateur, afC, F::ParDefaut, -1, nullptr,
     nullptr, {}, &afParDefaut},
    {"TOrdreCreerAffectationUtilisateurSurModele", &GenreAffectationUtilisateur, afC, F::CreerSurModele},
    {"TOrdreModifierAffectationUtilisateurSurModele", &GenreAffectationUtilisateur, afC, F::ModifierSurModele, -1,
     nullptr, nullptr, {}, &utModifierTout},
    {"TOrdreSupprimerAffectationUtilisateur", &GenreAffectationUtilisateur, afC, F::Supprimer},
    {"TOrdreSupprimerTableauDeAffectationsUtilisateur", &GenreAffectationUtilisateur, afC, F::SupprimerTableau, -1,
     nullptr, "TOrdreSupprimerAffectationUtilisateur"},
};

// ---------------------------------------------------------------------------
// Services of a base

const char utCleServices = 0;
using TServicesUtilisateursParBase = TEtatsParBase<IServicesUtilisateurs*>;

// A table without a cursor counts as missing, so callers can use Curseur() on what they get
// without another test.
TNetGenre* utTable(TNetBase* base, const TGenreTable& g) {
  TNetGenre* t = TableDuGenre(base, g.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The article is reset before the tests: after a failed read it holds default values, not the
// record a reused variable had before. Number 0 fails without reading, which lets a lookup's
// result be passed straight in.
template <class T>
bool utLire(TNetGenre* t, std::uint32_t numero, T& article) {
  article = T{};
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &article);
}

}  // namespace

// There is no Controle for users, so a change from a model is held back only by its size and the
// two unique keys. Fusionner replaces the plain merge by key in order to carry the password along.
constinit const TGenreTable GenreUtilisateur{
    .Nom = "UTILISATEUR",
    .ClasseTable = "TNetUtilisateur",
    .Module = ModuleUtilisateur,
    .TailleMemoire = sizeof(TU),
    .TailleReseau = TailleReseauUtilisateur,
    .Champs = utChamps,
    .Index = utIndex,
    .Verificateurs = utVerif,
    .Dump = utDump,
    .Ordres = utOrdres,
    .InitialiserModele = &utInitialiserModele,
    .ApresChargement = &utApresChargement,
    .Fusionner = &utFusionner,
    .TexteSuppression = "Suppression de l'utilisateur isolé ",
    .TexteSuppressionImpossible = "Suppression impossible de l'utilisateur isolé ",
    .DefautsALaCreation = true,
    .Cascades = utCascades,
    .Droit = DroitOrdre::Administration,
    .OrdrePropre = "TOrdreModifierMotDePasseUtilisateur",
};

constinit const TGenreTable GenreGroupeUtilisateurs{
    .Nom = "GROUPEUTILISATEURS",
    .ClasseTable = "TNetGroupeUtilisateurs",
    .Module = ModuleGroupeUtilisateurs,
    .TailleMemoire = sizeof(TG),
    .TailleReseau = TailleReseauGroupeUtilisateurs,
    .Champs = guChamps,
    .Index = guIndex,
    .Dump = guDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = guOrdres,
    .InitialiserModele = &guInitialiserModele,
    .ApresChargement = &guApresChargement,
    .DefautsALaCreation = true,
    .Cascades = guCascades,
    .Droit = DroitOrdre::Administration,
};

// Controle holds the rule on levels and server profiles that utModifierTout applies to a changed
// assignment.
constinit const TGenreTable GenreAffectationUtilisateur{
    .Nom = "AFFECTATIONUTILISATEUR",
    .ClasseTable = "TNetAffectationUtilisateur",
    .Module = ModuleAffectationUtilisateur,
    .TailleMemoire = sizeof(TA),
    .TailleReseau = TailleReseauAffectationUtilisateur,
    .Champs = afChamps,
    .Index = afIndex,
    .Verificateurs = afVerif,
    .Feminin = true,
    .Dump = afDump,
    .Ordres = afOrdres,
    .Controle = &afControle,
    .ApresChargement = &afApresChargement,
    .Fusionner = &afFusionner,
    .TexteSuppression = "Suppression d'une affectation isolée ",
    .TexteSuppressionImpossible = "Suppression impossible d'une affectation isolée  ",
    .DefautsALaCreation = true,
    .Droit = DroitOrdre::Administration,
};

void InstallerServicesUtilisateurs(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IServicesUtilisateurs* services) {
  // The address of utCleServices serves as the key, and ServicesUtilisateurs has to pass the same
  // one to find what was installed. The entry is kept per base number, so two bases of one context
  // can have different services.
  TServicesUtilisateursParBase::Installer(contexte, &utCleServices, numeroBase, services);
}

IServicesUtilisateurs* ServicesUtilisateurs(TNetBase* base) {
  // A null answer is an ordinary case: the callers take it as a base without server profiles and
  // skip the checks that depend on them.
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return TServicesUtilisateursParBase::Installe(*base->Contexte(), &utCleServices, base->GetNumero());
}

TNetGenre* TAccesUtilisateurs::Utilisateurs(TNetBase* base) { return utTable(base, GenreUtilisateur); }
TNetGenre* TAccesUtilisateurs::Groupes(TNetBase* base) { return utTable(base, GenreGroupeUtilisateurs); }
TNetGenre* TAccesUtilisateurs::Affectations(TNetBase* base) { return utTable(base, GenreAffectationUtilisateur); }

// 0 covers both a missing table and an unknown code. The code is written into a text of 3
// characters, so a longer one is searched by its first 3.
std::uint32_t TAccesUtilisateurs::UtilisateurDeCode(TNetBase* base, std::string_view code) {
  TNetGenre* t = Utilisateurs(base);
  if (t == nullptr) return 0;
  TU cle;
  EcrireTexteCourt(&cle.Code, 3, code);
  return t->ChercherCle(3, &cle);
}

std::uint32_t TAccesUtilisateurs::GroupeDeNom(TNetBase* base, std::string_view nom) {
  TNetGenre* t = Groupes(base);
  if (t == nullptr) return 0;
  TG cle;
  EcrireTexteCourt(&cle.Nom, 32, nom);
  return t->ChercherCle(3, &cle);
}

std::uint32_t TAccesUtilisateurs::AffectationDe(TNetBase* base, std::uint32_t utilisateur, std::uint32_t profilServeur) {
  TNetGenre* t = Affectations(base);
  // User 0 means none, so it is turned away before the search.
  if (t == nullptr || utilisateur == 0) return 0;
  TA cle;
  cle.ProfilServeur = profilServeur;
  cle.Utilisateur = utilisateur;
  return t->ChercherCle(3, &cle);
}

bool TAccesUtilisateurs::LireUtilisateur(TNetBase* base, std::uint32_t numero, TypeUtilisateur& article) {
  return utLire(Utilisateurs(base), numero, article);
}
bool TAccesUtilisateurs::LireGroupe(TNetBase* base, std::uint32_t numero, TypeGroupeUtilisateurs& article) {
  return utLire(Groupes(base), numero, article);
}
bool TAccesUtilisateurs::LireAffectation(TNetBase* base, std::uint32_t numero, TypeAffectationUtilisateur& article) {
  return utLire(Affectations(base), numero, article);
}

std::uint8_t TAccesUtilisateurs::NiveauUtilisateur(TNetBase* base, std::uint32_t utilisateur, std::uint32_t profilServeur) {
  TU u;
  if (!LireUtilisateur(base, utilisateur, u)) return NiveauConsultation;
  TG g;
  // The supervisor's level does not go through an assignment: it is the one stored in the
  // administration usage profile, on whatever server profile, so a missing assignment cannot take
  // it away.
  if (LireTexteCourt(&u.Code) == CodeSuperviseur) {
    if (LireGroupe(base, GroupeDeNom(base, guNomAdministration()), g)) return g.Niveau;
    return NiveauConsultation;
  }
  TA a;
  // The order of the two reads counts, since a.Groupe is filled by the first. A user without
  // assignment on this server profile gives number 0, the read fails, and the consultation level
  // is returned.
  if (!LireAffectation(base, AffectationDe(base, utilisateur, profilServeur), a) || !LireGroupe(base, a.Groupe, g))
    return NiveauConsultation;
  return g.Niveau;
}

bool TAccesUtilisateurs::AffectationPermise(TNetBase* base, std::uint32_t utilisateur, std::uint32_t groupe) {
  TU u;
  TG g;
  if (!LireUtilisateur(base, utilisateur, u) || !LireGroupe(base, groupe, g)) return false;
  // A usage profile of another level accepts any readable user; at the administration level the
  // user's own flag decides. A user with flag 0 is thus accepted at level 2 and refused at level
  // 0.
  return g.Niveau != NiveauAdministration || u.Administration != 0;
}

bool TAccesUtilisateurs::VerifierMotDePasse(TNetBase* base, std::uint32_t utilisateur, std::string_view motDePasse) {
  return TMotDePasseHache::Verifier(base, ProprietaireMotDePasse::Utilisateur, utilisateur, motDePasse);
}

bool TAccesUtilisateurs::AMotDePasse(TNetBase* base, std::uint32_t utilisateur) {
  return TMotDePasseHache::EstDefini(base, ProprietaireMotDePasse::Utilisateur, utilisateur);
}

// The starting point of each new user model; code that wants a user without administration has to
// clear the flag itself.
TypeUtilisateur UtilisateurParDefaut() {
  TU u;
  u.Administration = 1;
  return u;
}

TypeGroupeUtilisateurs GroupeParDefaut() {
  TG g;
  DefinirTousLesDroits(g, true);
  return g;
}

// There is no default case; a value outside the enumerators falls through to the empty name.
std::string NomGroupePredefini(GroupePredefini groupe) {
  switch (groupe) {
    case GroupePredefini::CPE: return TexteRessource(RS_utGroupeCPE);
    case GroupePredefini::Surveillants: return TexteRessource(RS_utGroupeSurveillant);
    case GroupePredefini::Conseiller: return TexteRessource(RS_utGroupeConseiller);
    case GroupePredefini::Encadrement: return TexteRessource(RS_utGroupeEncadrement);
    case GroupePredefini::Consultation1: return TexteRessource(RS_utGroupeConsultation1);
    case GroupePredefini::Consultation2: return TexteRessource(RS_utGroupeConsultation2);
  }
  return {};
}

void DefinirTousLesDroits(TypeGroupeUtilisateurs& groupe, bool tous) {
  // With every right given, the first byte ends as 0xFE and the others as 0xFF; with none, the
  // mask below changes nothing.
  std::memset(groupe.Droits, tous ? 0xFF : 0, sizeof groupe.Droits);
  groupe.Droits[0] &= 0xFE;  // right 0 is never given
}

// The three kinds are registered together because their tables refer to one another by name: the
// assignments' fields name the two others, whose cascades name the assignments.
void InitialiserUtilisateurs() {
  (void)EnregistrerGenre(GenreUtilisateur);
  (void)EnregistrerGenre(GenreGroupeUtilisateurs);
  (void)EnregistrerGenre(GenreAffectationUtilisateur);
}

}  // namespace brevanor
