#!/bin/sh
echo skip
