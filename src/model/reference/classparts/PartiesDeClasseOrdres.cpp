// The class-part orders (module 63): the rows of the kind's orders, their own Traiter where
// the generic one does not do (creations, deletions, the generation and GEP division, the
// transformation into a class), their constructors and the GEP-correspondence release.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/PartiesDeClasseInterne.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TPC = TypePartieDeClasse;
constexpr std::uint32_t pcoModule = ModulePartieDeClasse;

TNetGenre* pcoTable(TNetBase* base) { return TAccesPartiesDeClasse::Table(base); }

TOrdreDBReseauModal* pcoOrdre(TNetBase* base, std::string_view classe, std::uint8_t mode,
                              TArrayOfNumero* tableau = nullptr) {
  TNetGenre* t = pcoTable(base);
  return t != nullptr ? CreerOrdreGenre(GenreTablePartieDeClasse, classe, t, mode, tableau) : nullptr;
}

// The array order of a table's kind on the records, run in place in the mode (an error
// raised); nothing for no record or a table without that order.
void pcoTableau(TNetGenre* table, const char* classe, const std::vector<std::uint32_t>& numeros, std::uint8_t mode) {
  if (numeros.empty() || table == nullptr || table->Curseur() == nullptr) return;
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);  // the rank is not needed
  TOrdreDBReseauModal* ordre = CreerOrdreGenre(table->Genre(), classe, table, mode, tableau.get());
  if (ordre != nullptr) ordre->ExecuterEnLocal();
}

bool pcoLire(TNetBase* base, std::uint32_t n, TPC& p) { return TAccesPartiesDeClasse::LireArticle(base, n, p); }

// The partition colours of the class brought up to date in the mode: through the services,
// else the partition kind's order; raises when neither is there or it fails.
void pcoCouleurs(TOrdreDBReseauModal* o, std::uint32_t classe, std::uint32_t code, std::uint32_t element) {
  if (IServicesPartiesDeClasse* s = ServicesPartiesDeOrdre(o)) {
    TResultatParCode::LeverSiErreur(s->MettreAJourCouleursPartitions(classe, o->GetMode()));
    return;
  }
  TNetGenre* t = TableDuGenre(o->Base(), "PARTITION");
  TOrdreDBReseauModal* ordre =
      t != nullptr ? CreerOrdreMettreAJourCouleurDesPartitionsDeClasse(t, classe, o->GetMode()) : nullptr;
  if (ordre == nullptr) LeverErreurParCode(code, element);
  ordre->ExecuterEnLocal();
}

// The partition deleted (not forced) in the mode: through the services, else the partition
// kind's order; raises when neither is there or it fails.
void pcoSupprimerPartition(TOrdreDBReseauModal* o, std::uint32_t partition, bool gestionParEleve, std::uint32_t element) {
  if (IServicesPartiesDeClasse* s = ServicesPartiesDeOrdre(o)) {
    TResultatParCode::LeverSiErreur(s->SupprimerPartition(partition, gestionParEleve, o->GetMode()));
    return;
  }
  TNetGenre* t = TableDuGenre(o->Base(), "PARTITION");
  if (t == nullptr || !t->Existe(partition)) LeverErreurParCode(9, element);
  const TPositionGardee garde(t);
  (void)t->AllerA(partition);
  const TParametreOrdre p[] = {{"GestionParEleve", gestionParEleve}, {"ForcerSiParDefaut", false}};
  TOrdreDBReseauModal* ordre = CreerOrdreAbstrait(t, "TOrdreSupprimerPartition", p, o->GetMode());
  if (ordre == nullptr) LeverErreurParCode(9, element);
  ordre->ExecuterEnLocal();
}

// ---------------------------------------------------------------------------
// Creations

// The empty part when it is missing, by the creation from parameters; a failure under 7.
TResultat* pcoCreerParDefaut(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  if (t == nullptr || t->Curseur() == nullptr || TAccesPartiesDeClasse::NumeroVide(base) != 0) return nullptr;
  TOrdreDBReseauModal* creation = OrdreCreerPartieDeClasse(base, "", TAccesClasses::NumeroVide(base), 0, o->GetMode());
  TResultatParCode* r = nullptr;
  const TPositionGardee garde(t);
  if (creation == nullptr || ExecuterCreationGenre(creation, &r) || r == nullptr) {
    if (creation != nullptr || o->GetMode() == 1) return nullptr;
    return Creer<TResultatParCode>(pcoModule, 7, NumeroAucun);
  }
  TResultatParCode* cumul = nullptr;
  (void)TResultatParCode::AjouterSiErreur(r, cumul, pcoModule, 7, NumeroAucun);
  return cumul;
}

// From a model: the generic creation (class 54, partition 79, GEP division 87, a reference
// that did not convert 11, partition and name 37, the record 5); then, when the part is the
// first of its partition, the class's partition colours (a failure under 5).
TResultat* pcoCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  if (TResultat* r = c->TraiterSelonForme()) return r;
  const std::uint32_t n = c->GetNumeroCree();
  TPC p;
  if (!o->AvecEcriture() || n == 0 || !pcoLire(o->Base(), n, p) || p.Partition == 0) return nullptr;
  if (TAccesPartiesDeClasse::NombrePartiesDePartition(o->Base(), p.Partition) != 1) return nullptr;
  return o->TraiterForme(pcoModule, 5, NumeroAucun, [&] { pcoCouleurs(o, p.Classe, 5, NumeroAucun); });
}

// From a name, a class and a partition: the model order run on the record, whose result and
// number are this order's; a new part is linked both ways to the parts of its class outside
// its partition (a failure under 5 with the new part).
TResultat* pcoCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(pcoModule, 11, NumeroAucun);
  TNetBase* base = o->Base();
  TPC m;
  TAccesPartiesDeClasse::InitialiserArticle(m);
  EcrireTexteCourt(&m.Nom, LongueurNomPartieDeClasse, o->GetChaine(0));
  m.Classe = o->GetCardinal(1);
  m.Partition = o->GetCardinal(2);
  TPossede<TOrdreDBReseauModal> surModele(OrdreCreerPartieDeClasseSurModele(base, m, o->GetMode()));
  if (!surModele) return Creer<TResultatParCode>(pcoModule, 5, NumeroAucun);
  TResultat* r = surModele->Executer();
  const std::uint32_t n = static_cast<TOrdreDBReseauCreation*>(surModele.get())->GetNumeroCree();
  c->SetNumeroCree(n);
  if ((r != nullptr && r->EstErreur()) || n == 0) return r;
  const std::vector<std::uint32_t> autres = TAccesPartiesDeClasse::PartiesDeClasseHorsPartition(base, m.Classe, m.Partition);
  if (autres.empty()) return r;
  TResultatParCode* lien = nullptr;
  if (LierLaPartieAuxParties(base, n, autres, false, true, &lien, o->GetMode())) return r;
  TResultatParCode* cumul = nullptr;
  (void)TResultatParCode::AjouterSiErreur(lien, cumul, pcoModule, 5, n);
  return cumul;
}

// ---------------------------------------------------------------------------
// Deletions

// One part, in one transaction (the order path's): missing 3; the empty part unless forced
// 38; its group components, pupils, courses (through the facade opened on the order's mode:
// a refusal is 105), links, violations, modification records and publications; then the
// record, and the partition it leaves empty recoloured and deleted. A failed step ends the
// order under (63, 9, the part) and the order path undoes the whole of it.
TResultat* pcoSupprimerUne(TOrdreDBReseauModal* o, std::uint32_t n, bool gestionParEleve, bool forcer) {
  TNetBase* base = o->Base();
  const std::uint8_t mode = o->GetMode();
  IServicesPartiesDeClasse* s = ServicesPartiesDeOrdre(o);
  return o->TraiterForme(pcoModule, 9, n, [&] {
    if (pcoTable(base) == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    TPC p;
    (void)pcoLire(base, n, p);
    if (!forcer && TAccesPartiesDeClasse::EstVideArticle(base, p)) LeverErreurParCode(38, n);
    pcoTableau(TRelationGroupeComposante::Table(base), "TOrdreSupprimerTableauDeRelationsGroupeComposante",
               TRelationGroupeComposante::RelationsDeComposante(base, GenrePartieDeClasse, n), mode);
    if (s != nullptr) TResultatParCode::LeverSiErreur(s->SupprimerElevesDePartie(n, gestionParEleve, mode));
    const std::vector<std::uint32_t> cours = TRelationCoursRessource::RelationsDeRessource(base, GenrePartieDeClasse, n);
    if (!cours.empty()) {
      IFacadeEmploiDuTemps* facade =
          base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Facade : nullptr;
      if (facade == nullptr) LeverErreurParCode(105, n);
      for (std::uint32_t relation : cours)
        if (facade->DomaineRelationCoursRessource(mode, relation, TypeDomaineHebdomadaire{}) != 0)
          LeverErreurParCode(105, n);
    }
    pcoTableau(TRelationPartiesDeClasse::Table(base), "TOrdreSupprimerTableauDeRelationsPartiesDeClasse",
               TRelationPartiesDeClasse::RelationsDePartie(base, n), mode);
    if (s != nullptr && o->AvecEcriture()) s->EffacerViolations(n);
    pcoTableau(TableModificationRessource(base), "TOrdreSupprimerTableauDeModificationsRessource",
               PartiesAccesModifications(base, n), mode);
    pcoTableau(TablePublication(base), "TOrdreSupprimerTableauDePublications", PartiesAccesPublications(base, n), mode);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
    if (p.Partition == 0 || TAccesPartiesDeClasse::NombrePartiesDePartition(base, p.Partition) != 0) return;
    pcoCouleurs(o, p.Classe, 9, n);
    IRessourcesClasses* classes = RessourcesClasses(base);
    pcoSupprimerPartition(o, p.Partition, classes != nullptr && classes->GereEleves(), n);
  });
}

TResultat* pcoSupprimer(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  return pcoSupprimerUne(o, u->GetNumeroCible(), o->GetBooleen(1), o->GetBooleen(0));
}

// The unit deletion (not forced) on each part, errors under 9; in mode 2 a check-only pass
// first.
TResultat* pcoSupprimerTableau(TOrdreDBReseauModal* o) {
  auto* t = static_cast<TOrdreGenreTableau*>(o);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(pcoModule, 9, NumeroAucun);
  TPossede<TOrdreDBReseauUnitaire> unite(t->CreerOrdreUnitaire(o->GetMode() == 1 ? 1 : 0));
  TPossede<TOrdreDBReseauTableau> controle(o->GetMode() == 2 ? t->CreerCopieControle() : nullptr);
  if (!unite) return Creer<TResultatParCode>(pcoModule, 9, NumeroAucun);
  unite->SetBooleen(1, o->GetBooleen(0));  // GestionParEleve, after the unit's ForcerSiParDefaut
  if (controle) controle->SetBooleen(0, o->GetBooleen(0));
  return t->ExecuterParOrdresUnitaires(controle.get(), unite.get(), pcoModule, 9);
}

// Every part but the empty one (which the array deletion would refuse, undoing the rest),
// by the array deletion.
TResultat* pcoSupprimerTout(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  const std::uint32_t vide = TAccesPartiesDeClasse::NumeroVide(base);
  std::vector<std::uint32_t> numeros;
  (void)TAccesPartiesDeClasse::PourChaque(base, 0, [&](std::uint32_t n) {
    if (n != vide) numeros.push_back(n);
    return false;
  });
  if (numeros.empty()) return nullptr;
  TPossede<TOrdreDBReseauModal> tableau(OrdreSupprimerTableauDePartiesDeClasse(base, numeros, o->GetBooleen(0), o->GetMode()));
  if (!tableau) return Creer<TResultatParCode>(pcoModule, 9, NumeroAucun);
  return tableau->Traiter();
}

// ---------------------------------------------------------------------------
// Field changes

// The generic field order, the empty part refused (8).
TResultat* pcoModifierSaufVide(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  if (TAccesPartiesDeClasse::EstVide(o->Base(), n)) return Creer<TResultatParCode>(pcoModule, 8, n);
  return u->TraiterSelonForme();
}

// The generation kind and value: missing 3; a kind beyond 5 4; kind 1 with no subject 27.
TResultat* pcoModifierGeneration(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  const auto genre = static_cast<std::uint8_t>(o->GetCardinal(0));
  const std::uint32_t valeur = o->GetCardinal(1);
  return o->TraiterForme(pcoModule, 4, n, [&] {
    o->AllerAExistant(n);
    if (o->GetErreurConversion()) LeverErreurParCode(genre == 1 ? 27 : 11, genre == 1 ? valeur : NumeroAucun);
    if (genre > GenerationPartieMaximum) LeverErreurParCode(4, n);
    if (genre == 1 && !TAccesPartiesDeClasse::GenerationCorrecte(o->Base(), genre, valeur)) LeverErreurParCode(27, valeur);
    if (!o->AvecEcriture()) return;
    auto* t = static_cast<TNetGenre*>(o->Table());
    auto* p = reinterpret_cast<TPC*>(t->Article());
    p->GenerationAutomatique = genre;
    p->ValeurGeneration = valeur;
    o->EcrireModification(n);
  });
}

// The GEP division: one that does not exist (or did not convert) 11 with the division;
// missing part 3; its name copied, its head count taken when the part has none; 0 empties
// the name.
TResultat* pcoModifierDivision(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  const std::uint32_t division = o->GetCardinal(0);
  IServicesPartiesDeClasse* s = ServicesPartiesDeOrdre(o);
  return o->TraiterForme(pcoModule, 4, n, [&] {
    if (o->GetErreurConversion()) LeverErreurParCode(11, division);
    if (division != 0) {
      TNetGenre* divisions = TableDuGenre(o->Base(), "DIVISIONGEP");
      const bool existe = s != nullptr ? s->DivisionGEPExiste(division) : divisions != nullptr && divisions->Existe(division);
      if (!existe) LeverErreurParCode(11, division);
    }
    o->AllerAExistant(n);
    auto* t = static_cast<TNetGenre*>(o->Table());
    TPC p;
    std::memcpy(&p, t->Article(), sizeof p);
    p.DivisionGEP = division;
    EcrireTexteCourt(&p.NomDivisionGEP, LongueurNomDivisionGEPPartie,
                     division != 0 && s != nullptr ? s->NomDivisionGEP(division) : std::string());
    if (division != 0 && p.Effectif == 0 && s != nullptr) p.Effectif = s->EffectifDivisionGEP(division);
    if (!o->AvecEcriture()) return;
    std::memcpy(t->Article(), &p, sizeof p);
    o->EcrireModification(n);
  });
}

// ---------------------------------------------------------------------------
// Transformation into a class

// Missing 3, the empty part 8; then, all in the order's one transaction and stopping at the
// first failure with its result: the GEP links of the part and of its groups released, a
// class made of the part (name, head count, GEP division, extracted, the calendar of rank 1
// when there are calendars), the groups' components and the courses moved from the part to
// the class, the part deleted.
TResultat* pcoTransformer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  const std::uint32_t n = o->GetCardinal(0);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(pcoModule, 11, NumeroAucun);
  TNetBase* base = o->Base();
  if (TResultat* r = o->TraiterForme(pcoModule, 5, n, [&] {
        o->AllerAExistant(n);
        if (TAccesPartiesDeClasse::EstVide(base, n)) LeverErreurParCode(8, n);
      }))
    return r;
  if (!o->AvecEcriture()) return nullptr;
  TNetGenre* classes = TAccesClasses::Table(base);
  if (classes == nullptr) return Creer<TResultatParCode>(pcoModule, 5, n);
  const TPositionGardee gardeParties(pcoTable(base)), gardeClasses(classes);
  for (std::uint32_t groupe : TAccesPartiesDeClasse::GroupesDePartie(base, n))
    if (TResultat* r = LibererCorrespondanceGEP(base, GenreGroupe, groupe)) return r;
  if (TResultat* r = LibererCorrespondanceGEP(base, GenrePartieDeClasse, n)) return r;
  TPC p;
  (void)pcoLire(base, n, p);
  TypeClasse modele;
  TAccesClasses::InitialiserArticle(base, modele);
  EcrireTexteCourt(&modele.Nom, LongueurNomClasse, LireTexteCourt(&p.Nom));
  modele.Effectif = p.Effectif;
  modele.DivisionGEP = p.DivisionGEP;
  modele.NomDivisionGEP = p.NomDivisionGEP;
  modele.EstExtraite = 1;
  if (TCalendrier::Nombre(base) > 0) modele.Calendrier = TCalendrier::NumeroDeRang(base, 1);
  TResultatParCode* echec = nullptr;
  if (!CreerClasseSurModele(classes, &modele, &echec, 0))
    return echec != nullptr ? echec : Creer<TResultatParCode>(pcoModule, 5, n);
  const std::uint32_t classe = TypeQo::ArticleCourant(classes->Curseur());
  c->SetNumeroCree(classe);
  for (std::uint32_t relation : TRelationGroupeComposante::RelationsDeComposante(base, GenrePartieDeClasse, n)) {
    TypeRelationGroupeComposante lien;
    if (!TRelationGroupeComposante::Lire(base, relation, lien)) continue;
    if (!TRelationGroupeComposante::ChercherRelationGroupeComposante(base, lien.Groupe, n, GenrePartieDeClasse) ||
        !SupprimerRelationGroupeComposanteCourante(base, false, &echec) ||
        !CreerComposanteDeGroupe(base, lien.Groupe, classe, GenreClasse, &echec))
      return echec != nullptr ? echec : Creer<TResultatParCode>(pcoModule, 5, n);
  }
  for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, GenrePartieDeClasse, n)) {
    TypeRelationCoursRessource modeleRelation;
    if (!TRelationCoursRessource::Lire(base, relation, modeleRelation)) continue;
    modeleRelation.GenreRessource = GenreClasse;
    modeleRelation.Ressource = classe;
    TResultat* r = nullptr;
    if (!ModifierRelationCoursRessource(base->Contexte(), base->GetNumero(), relation, modeleRelation, &r))
      return r != nullptr ? r : Creer<TResultatParCode>(pcoModule, 5, n);
  }
  TPossede<TOrdreDBReseauModal> suppression(OrdreSupprimerPartieDeClasse(base, n, true, false, 0));
  if (!suppression) return Creer<TResultatParCode>(pcoModule, 9, n);
  TResultat* r = suppression->Executer();
  return r != nullptr && r->EstErreur() ? r : nullptr;
}

// ---------------------------------------------------------------------------
// Rows

// The deletion's ForcerSiParDefaut comes with its form, GestionParEleve after it.
constexpr TProprieteDeclaree pcoGestion[] = {{"GestionParEleve", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
constexpr std::array<std::uint8_t, 3> pcoCreation{pcNom, pcClasse, pcPartition};
constexpr std::array<std::uint8_t, 1> pcoValeur{pcValeur};
constexpr std::array<std::uint8_t, 1> pcoTransformation{pcTransformation};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> pcoC{ChampsDesPartiesDeClasse};
constexpr const TGenreTable* pcoG = &GenreTablePartieDeClasse;

}  // namespace

constinit const TClasseOrdreGenre OrdresDesPartiesDeClasse[NombreOrdresPartiesDeClasse] = {
    {"TOrdreCreerPartiesDeClasseParDefaut", pcoG, pcoC, F::ParDefaut, -1, nullptr, nullptr, {}, &pcoCreerParDefaut},
    {"TOrdreCreerPartieDeClasseSurModele", pcoG, pcoC, F::CreerSurModele, -1, nullptr, nullptr, {}, &pcoCreerSurModele},
    {"TOrdreCreerPartieDeClasse", pcoG, pcoC, F::Creer, -1, nullptr, nullptr, pcoCreation, &pcoCreer},
    {"TOrdreSupprimerPartieDeClasse", pcoG, pcoC, F::Supprimer, -1, nullptr, nullptr, {}, &pcoSupprimer, pcoGestion},
    {"TOrdreSupprimerTableauDePartiesDeClasse", pcoG, pcoC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerPartieDeClasse", {}, &pcoSupprimerTableau, pcoGestion},
    {"TOrdreSupprimerToutesLesPartiesDeClasse", pcoG, pcoC, F::SupprimerTout, -1, nullptr, nullptr, {},
     &pcoSupprimerTout, pcoGestion},
    {"TOrdreModifierNomPartieDeClasse", pcoG, pcoC, F::ModifierChamp, pcNom, "Nom", nullptr, {}, &pcoModifierSaufVide},
    {"TOrdreModifierEffectifPartieDeClasse", pcoG, pcoC, F::ModifierChamp, pcEffectif, "Effectif", nullptr, {},
     &pcoModifierSaufVide},
    {"TOrdreModifierEffectifTableauPartiesDeClasse", pcoG, pcoC, F::ModifierChampTableau, pcEffectif, "Effectif",
     "TOrdreModifierEffectifPartieDeClasse"},
    {"TOrdreModifierHorsEnseignementPartieDeClasse", pcoG, pcoC, F::ModifierChamp, pcHorsEnseignement,
     "HorsEnseignement", nullptr, {}, &pcoModifierSaufVide},
    {"TOrdreModifierGenerationAutomatiquePartieDeClasse", pcoG, pcoC, F::ModifierChamp, pcGeneration,
     "_GenerationAutomatique", nullptr, pcoValeur, &pcoModifierGeneration},
    {"TOrdreModifierDivisionGEPPartieDeClasse", pcoG, pcoC, F::ModifierChamp, pcDivision, "NumeroDivisionGEP", nullptr,
     {}, &pcoModifierDivision},
    {"TOrdreModifierNomDivisionGEPPartieDeClasse", pcoG, pcoC, F::ModifierChamp, pcNomDivision, "NomDivisionGEP",
     nullptr, {}, &pcoModifierSaufVide},
    {"TOrdreTransformerPartieEnClasse", pcoG, pcoC, F::Creer, -1, nullptr, nullptr, pcoTransformation, &pcoTransformer},
};

// ---------------------------------------------------------------------------
// Constructors

TOrdreDBReseauModal* OrdreCreerPartiesDeClasseParDefaut(TNetBase* base, std::uint8_t mode) {
  return pcoOrdre(base, "TOrdreCreerPartiesDeClasseParDefaut", mode);
}

TOrdreDBReseauModal* OrdreCreerPartieDeClasseSurModele(TNetBase* base, const TypePartieDeClasse& modele,
                                                       std::uint8_t mode) {
  auto* o = static_cast<TOrdreGenreCreation*>(pcoOrdre(base, "TOrdreCreerPartieDeClasseSurModele", mode));
  if (o != nullptr) {
    TPC borne = modele;
    EcrireTexteCourt(&borne.Nom, LongueurNomPartieDeClasse, LireTexteCourt(&modele.Nom));
    EcrireTexteCourt(&borne.NomDivisionGEP, LongueurNomDivisionGEPPartie, LireTexteCourt(&modele.NomDivisionGEP));
    const auto* p = reinterpret_cast<const std::uint8_t*>(&borne);
    o->Modele.assign(p, p + sizeof borne);
  }
  return o;
}

TOrdreDBReseauModal* OrdreCreerPartieDeClasse(TNetBase* base, std::string_view nom, std::uint32_t classe,
                                              std::uint32_t partition, std::uint8_t mode) {
  TOrdreDBReseauModal* o = pcoOrdre(base, "TOrdreCreerPartieDeClasse", mode);
  if (o != nullptr) {
    o->SetChaine(0, TexteCoupe(nom, LongueurNomPartieDeClasse));
    o->SetCardinal(1, classe);
    o->SetCardinal(2, partition);
  }
  return o;
}

TOrdreDBReseauModal* OrdreSupprimerPartieDeClasse(TNetBase* base, std::uint32_t partie, bool gestionParEleve,
                                                  bool forcer, std::uint8_t mode) {
  auto* o = static_cast<TOrdreDBReseauUnitaire*>(pcoOrdre(base, "TOrdreSupprimerPartieDeClasse", mode));
  if (o != nullptr) {
    o->SetNumeroCible(partie);
    o->SetBooleen(0, forcer);
    o->SetBooleen(1, gestionParEleve);
  }
  return o;
}

TOrdreDBReseauModal* OrdreSupprimerTableauDePartiesDeClasse(TNetBase* base, std::span<const std::uint32_t> parties,
                                                            bool gestionParEleve, std::uint8_t mode) {
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : parties) (void)tableau->Ajouter(n);  // the rank is not needed
  auto* o = static_cast<TOrdreDBReseauTableau*>(pcoOrdre(base, "TOrdreSupprimerTableauDePartiesDeClasse", mode));
  if (o != nullptr) {
    o->DefinirTableau(tableau.release(), true);
    o->SetBooleen(0, gestionParEleve);
  }
  return o;
}

TOrdreDBReseauModal* OrdreSupprimerToutesLesPartiesDeClasse(TNetBase* base, bool gestionParEleve, std::uint8_t mode) {
  TOrdreDBReseauModal* o = pcoOrdre(base, "TOrdreSupprimerToutesLesPartiesDeClasse", mode);
  if (o != nullptr) o->SetBooleen(0, gestionParEleve);
  return o;
}

TOrdreDBReseauModal* OrdreModifierPartieDeClasse(TNetBase* base, std::string_view classe, std::uint32_t partie,
                                                 std::uint32_t valeur, std::uint8_t mode) {
  auto* o = static_cast<TOrdreDBReseauUnitaire*>(pcoOrdre(base, classe, mode));
  if (o != nullptr) {
    o->SetNumeroCible(partie);
    o->SetCardinal(0, valeur);
  }
  return o;
}

TOrdreDBReseauModal* OrdreModifierTextePartieDeClasse(TNetBase* base, std::string_view classe, std::uint32_t partie,
                                                      std::string_view texte, std::uint8_t mode) {
  auto* o = static_cast<TOrdreDBReseauUnitaire*>(pcoOrdre(base, classe, mode));
  if (o != nullptr) {
    o->SetNumeroCible(partie);
    o->SetChaine(0, TexteCoupe(texte, LongueurNomPartieDeClasse));
  }
  return o;
}

TOrdreDBReseauModal* OrdreModifierGenerationPartieDeClasse(TNetBase* base, std::uint32_t partie, std::uint8_t genre,
                                                           std::uint32_t valeur, std::uint8_t mode) {
  auto* o = static_cast<TOrdreDBReseauUnitaire*>(
      pcoOrdre(base, "TOrdreModifierGenerationAutomatiquePartieDeClasse", mode));
  if (o != nullptr) {
    o->SetNumeroCible(partie);
    o->SetCardinal(0, genre);
    o->SetCardinal(1, valeur);
  }
  return o;
}

TOrdreDBReseauModal* OrdreTransformerPartieEnClasse(TNetBase* base, std::uint32_t partie, std::uint8_t mode) {
  TOrdreDBReseauModal* o = pcoOrdre(base, "TOrdreTransformerPartieEnClasse", mode);
  if (o != nullptr) o->SetCardinal(0, partie);
  return o;
}

TResultat* LibererCorrespondanceGEP(TNetBase* base, std::uint8_t genre, std::uint32_t numero, std::uint8_t mode) {
  if (genre == GenreGroupe) {
    IServicesPartiesDeClasse* s = ServicesPartiesDeBase(base);
    if (s == nullptr) return Creer<TResultatParCode>(pcoModule, 4, numero);
    if (TResultat* r = s->LibererGroupeGEP(numero, mode)) return r;
  } else if (genre == GenrePartieDeClasse) {
    TPC p;
    if (!pcoLire(base, numero, p)) return Creer<TResultatParCode>(pcoModule, 3, numero);
    if (p.DivisionGEP != 0) {
      TPossede<TOrdreDBReseauModal> o(
          OrdreModifierPartieDeClasse(base, "TOrdreModifierDivisionGEPPartieDeClasse", numero, 0, mode));
      if (!o) return Creer<TResultatParCode>(pcoModule, 4, numero);
      TResultat* r = o->Executer();
      if (r != nullptr && r->EstErreur()) return r;
    }
  }
  if (base != nullptr && base->Contexte() != nullptr && mode != 1)
    if (IListeCoursAActualiser* liste = ServicesRelations(*base->Contexte(), base->GetNumero()).CoursAActualiser)
      for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, genre, numero))
        if (const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, relation); cours != 0)
          liste->AjouterCours(cours);
  return nullptr;
}

}  // namespace brevanor
