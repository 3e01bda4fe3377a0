/*
 * Keeps a base's name, flag and state, and leaves the tables themselves to TReferentiel, which is
 * asked for them with the base as key. TableOuCreer relies on TableDeClasse, which relies on
 * TablesDeClasse. State changes, default articles, detailed traces and the "base" XML element walk
 * the tables through TraiterTables, with visitors that return false so that the walk goes on to
 * the next table.
 */
#include "kernel/Base.h"

#include <cassert>

#include "core/objects/Format.h"
#include "kernel/Article.h"
#include "kernel/Table.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TBase, TObjetInterfacable, ITracable, IXMLExportable, ISerializable)

void TBase::VerifierThread() const {
  assert(SurSonThread() && "A base is used on the thread that made it only");
}

void TBase::AvantDestruction() {
  Etat = EI_Detruite;
  TObjetInterfacable::AvantDestruction();
}

TBase::~TBase() {
  // The state changes before the tables go, so GetEtat already answers EI_Detruite while they are
  // being removed.
  Etat = EI_Detruite;
  TReferentiel::SupprimerTables(this);
}

TTable* TBase::CreerTable(const TClasseArticleMeta& classeArticle) {
  return Creer<TTable>(classeArticle, this, true, 1024);
}

// The source must not be null. Its state and its thread are not taken over: the target keeps its
// own.
void TBase::Assigner(TBase* source, bool sansTables) {
  Nom = source->Nom;
  Drapeau = source->Drapeau;
  if (!sansTables) TReferentiel::CopierBase(source, this);
}

void TBase::Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta*) {
  formatter->EcrireChaine(Nom);
  formatter->EcrireOctet(Drapeau);
}

// Reads in the order Ecrire writes, name then flag; a change to one must be made in the other.
void TBase::Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta*) {
  formatter->LireChaine(Nom);
  formatter->LireOctet(Drapeau);
}

void TBase::CreerArticlesParDefaut() {
  TraiterTables([](TCustomTable* t) {
    if (auto* table = dynamic_cast<TTable*>(t)) table->CreerArticlesParDefaut();
    return false;
  });
}

std::vector<TCustomTable*> TBase::TablesDeClasse(const TClasseArticleMeta& classeArticle) {
  return TReferentiel::TablesDeClasse(classeArticle, this);
}

TCustomTable* TBase::TableDeClasse(const TClasseArticleMeta& classeArticle) {
  const auto tables = TablesDeClasse(classeArticle);
  // No table and several tables both answer null, so a caller cannot tell the two cases apart.
  return tables.size() == 1 ? tables.front() : nullptr;
}

std::int32_t TBase::NombreTables() { return TReferentiel::NombreTables(this); }

TCustomTable* TBase::TableOuCreer(const TClasseArticleMeta& classeArticle) {
  if (TCustomTable* t = TableDeClasse(classeArticle)) return t;
  return CreerTable(classeArticle);
}

void TBase::SetEtat(TypeEtatIndex etat) {
  // An unchanged state stops here, so the tables are not visited again.
  if (etat == Etat) return;
  Etat = etat;
  TraiterTables([etat](TCustomTable* t) {
    // A table that keeps its state tells so by its last error.
    if (auto* table = dynamic_cast<TTable*>(t)) (void)table->SetEtat(etat);
    return false;
  });
}

void TBase::TraiterTables(const TVisiteurTables& visiteur) { TReferentiel::TraiterTables(visiteur, this); }

std::string TBase::Tracer(bool detaille, TCustomTraceur* traceur) {
  if (!detaille) return EnTexte();
  std::string r;
  TraiterTables([&](TCustomTable* t) {
    r += t->Tracer(true, traceur);
    return false;
  });
  return r;
}

std::string TBase::EnTexte() { return Formater("%s contenant %d tables(s)", {std::string(NomClasse()), NombreTables()}); }

platform::TElementXml TBase::SaveToXMLNode(platform::TElementXml noeud, std::uint8_t mode) {
  if (mode == MX_Referentiel) {
    TReferentiel::ExporterXML(noeud, CX_Referentiel, this);
    return noeud;
  }
  platform::TElementXml base = noeud.AjouterEnfant("base");
  base.SetAttribut("classe", NomClasse());
  TraiterTables([&](TCustomTable* t) {
    t->SaveToXMLNode(base, mode);
    return false;
  });
  return base;
}

}  // namespace brevanor
